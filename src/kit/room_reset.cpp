#include "kit/room_reset.h"

#include <QCoreApplication>
#include <QEvent>

#include "kit/test_hook.h"
#include "kit/windows.h"

namespace kit::test_hook {

void reset_kit() {
  kit::detail::reset_hardcopy();
  windowclose();  // unloads the dialogs, closes the main window, empties the message queue
  kit::detail::reset_text_windows();
  kit::detail::reset_bitmaps();
  kit::detail::reset_graphics();
  kit::detail::reset_message_box();
  kit::detail::reset_opsystem();
  enable(false);
  // Windows closed above delete themselves later; let them go now, before the next test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace kit::test_hook
