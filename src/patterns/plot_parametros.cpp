#include "patterns/plot_parametros.h"
