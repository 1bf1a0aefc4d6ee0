// The pictures of the three toolbars, 16 x 16 pixels per button, side by side in button
// order. One character is one pixel; the palette below gives its colour, '.' is transparent.
#include "app/resources/plot_resources.h"

namespace {

// Maps each pixel character to a colour value. White is 16777215, all 24 bits set, and black is 0.
// Letters are case-sensitive: 'g' is green and 'G' is grey.
const std::vector<kit::PaletteEntry> palette = {
    {'k', 0},  // black
    {'w', 16777215},  // white
    {'r', 208},  // red
    {'g', 40960},  // green
    {'b', 12599296},  // blue
    {'y', 3203327},  // yellow
    {'o', 41215},  // orange
    {'n', 2117760},  // brown
    {'G', 9474192},  // grey
    {'c', 16773312},  // light cyan
    {'m', 12583104},  // magenta
};

}  // namespace

// Each picture is keyed by its toolbar's id, and all three share one palette. Separators get no
// column block, so a row holds 16 characters per button. The 6 buttons of 30101 give 96 characters
// per row and the 15 buttons of 30102 and 30103 give 240. The 16 rows give the 16-pixel height.
// For example, the fourth button's picture spans columns 48 to 63.
const std::vector<kit::ImageResource>& toolbar_images() {
  // Built once on the first call; the returned reference stays valid for the rest of the program.
  static const std::vector<kit::ImageResource> images = {
      // 30101, the main toolbar: 40134 40129 40130 40132 40133 40126
      {30101, palette, {
          "................................................................................................",
          "...................kkkkkkkkkk....k...................................................kkkkkkkkk..",
          "...................kwwwwwwwkk....k...................rbbbbbbbr.....mm..bb..bb..m.....knnnnnnnk..",
          "...................kwwwwwwwwk....k....r.............bb......bb.....mm..bb..bb..m....rknnnnnnnk..",
          ".nnnnnn............kwGGGGGwwk....k....r...g........b.b.....b.b.....................rrknnnnnnnk..",
          ".nnnnnn............kwwwwwwwwk....k....r...gg......rbbbbbbbr..b....................rrrknnnnnnnk..",
          ".nnnnnnnnnnnnnn....kwGGGGGwwk.rr.k...r.r..ggg.....b..b....b..b....bb..bb..mm..bb.rrrrknnnnnnnk..",
          ".nyyyyyyyyyyyyn....kwwwwwwwwk.oo.k...r.r..ggggg...b..b....b..b....bb..bb..mm..bbrrrrrrrrnnnnnk..",
          ".nynnnnnnnnnnnnn...kwGGGGGwwkoo..k...r.r..ggg.....b..b....b..b..................rrrrrrrrnnnynk..",
          ".nyooooooooooonn...kwwwwwwwwoo...k..r...r.ggb.....b..b....b..b....................rrrknnnnnnnk..",
          ".nnooooooooooon....kwGGGGGwoo....k..r...r.gb.b....b..rbbbbbbbr...bb..mm..bb..bb....rrknnnnnnnk..",
          ".nnooooooooooon....kwwwwwwook....k..r...r..b.b....b.b.....b.b....bb..mm..bb..bb.....rknnnnnnnk..",
          ".nyooooooooooon....kwwwwwoowk....krr.....rrb.b....bb......bb.........................knnnnnnnk..",
          ".nnnnnnnnnnnnnn....kwwwwoowwk....k..........bb....rbbbbbbbr..........................knnnnnnnk..",
          "...................kkkkokkkkk....kkkkkkkkkkkkkkk................mm..bb..bb..mm.......kkkkkkkkk..",
          ".......................k........................................mm..bb..bb..mm..................",
      }},
      // 30102, the view toolbar: 40115 40101 40102 40103 40104 40105 40106 40107 40108 40109 40110 40111 40112 40113 40117
      {30102, palette, {
          "..................................................................................................kkkkkk..........kkkkkk..........................kkkkkk.......r..kkkkkk.......r...kkkkkkkkkk...................................................",
          "............g..........g................g..........g...................gg.............gggg.......kcccccck........kcccccck........................kcccccck......r.kcccccck.....rr.......rr........rGGGGGGGGGGGGr..rbbbbbbbbbbbbr..bbbbbbbbbbbbbb.",
          ".kk........gg.........gg................gg.........gg........kk.......gggg............gggg......kccckkccck......kcccccccck......................kccckkccck.....rkcccccccck...rrr......rrr........Gr..........rG..br..........rb..b............b.",
          ".kk.......ggg........ggg................ggg........ggg.......kk......gggggg...........gggg......kccckkccck......kcccccccck......k....r.........kkccckkccck.....rkcccccccck..rrrr.....rrrrr.......G.r........r.G..b.r........r.b..b....rrrr....b.",
          ".kk.....ggggg.......gggg................gggg.......ggggg.....kk.....gggggggg..........gggg......kckkkkkkck......kckkkkkkck......k...rr....r....kkckkkkkkck..rrrrkckkkkkkck.....r....rrrrrrr......G..rbbbbbbr..G..b..r......r..b..b...r....r...b.",
          ".kk....gggggg......ggggg................ggggg......gggggg....kk....gggggggggg.........gggg......kckkkkkkck......kckkkkkkck......k..rrr....rr...kkckkkkkkck...rrrkckkkkkkck.....r...rrrrrrrrr.....G..b......b..G..b...GGGGGG...b..b.........r..b.",
          ".kk...ggggggg.....ggggggggggggg..ggggggggggggg.....ggggggg...kk...gggggggggggg........gggg......kccckkccck......kcccccccck......k.rrrr....rrr..kkccckkccck....rrkcccccccck.....r.......rr.b.b....G..b......b..G..b...G....G...b..brrrrr....r..b.",
          ".kk.ggggggggg....gggggggggggggg..gggggggggggggg....ggggggggg.kk..gggggggggggggg.......gggg......kccckkccck......kcccccccck......krrrrrrrrrrrrrrkkccckkccck.....rkcccccccck.....r.......rr.b.b....G..b......b..G..b...G....G...b..b.rrr.....r..b.",
          ".kk.ggggggggg....gggggggggggggg..gggggggggggggg....ggggggggg.kk.......gggg.......gggggggggggggg..kcccccck........kcccccck.......krrrrrrrrrrrrrrk.kcccccck......r.kcccccck......r.......rr..b.....G..b......b..G..b...G....G...b..b..r......r..b.",
          ".kk...ggggggg.....ggggggggggggg..ggggggggggggg.....ggggggg...kk.......gggg........gggggggggggg....kkkkkk.nn.......kkkkkk.nn.....k..rrr....rrrr.k..kkkkkk.nn...rr..kkkkkk.nn....r.......rr..b.....G..b......b..G..b...G....G...b..b..r......r..b.",
          ".kk....gggggg......ggggg................ggggg......gggggg....kk.......gggg.........gggggggggg............nnn.............nnn....k...rrb.b.rrr..k.........nnn.rrr.........nnn...r....rrrrrrrbr....G..b......b..G..b...GGGGGG...b..b...r....r...b.",
          ".kk.....ggggg.......gggg................gggg.......ggggg.....kk.......gggg..........gggggggg..............nnn.............nnn...k....rb.b.rr...k..........nnrrrr..........nnn..r.....rrrrrrr.....G..rbbbbbbr..G..b..r......r..b..b....rrrr....b.",
          ".kk.......ggg........ggg................ggg........ggg.......kk.......gggg...........gggggg.........r......rnn.....r.......nrn..k......b..r....k...........nnn.r...........nrrrr......rrrrr......G.r........r.G..b.r........r.b..b............b.",
          ".kk........gg.........gg................gg.........gg........kk.......gggg............gggg..........rr....rrn.....rr........rr........b.b...................n..r............nrrr.......rrr.......Gr..........rG..br..........rb..b............b.",
          "............g..........g................g..........g..................gggg.............gg...........rrr..rrr.....rrr........rrr.......b.b......................r..............rr.......rr........rGGGGGGGGGGGGr..rbbbbbbbbbbbbr..bbbbbbbbbbbbbb.",
          "................................................................................................rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr...............................r...............r...kkkkkkkkkk...................................................",
      }},
      // 30103, the command toolbar: 40116 40114 40118 40119 40120 40127 40131 40129 40128 40122 40121 40123 40124 40125 40126
      {30103, palette, {
          "...........................gg...................................................................................................................................................................................................................",
          "...kkkkkkkkkk..............gg....bbbwwwwwwwwbbb.....kkkkkkkk.....k.........rr....k..........kk...k.................kkkkkkkkkk....kkkkkkkkkkkkkk..................................bbbwwwwwwwwbbb....kkkkkkkkkk......kkkkkkkkkk........kkkkkkkkk..",
          "...kwwwwwwwkk............gggggg..bbbwwwwwbbwbbb.....kwwwwwwk.....k...........r...k............k..k.................kwwwwwwwkk....krrrrrrggggggk..kkkkkkkkkkkkkk..................bbbwwwwwbbwbbb....kwwwwwwwkk......kwwwwwwwkk........knnnnnnnk..",
          "...kwwwwwwwwk............gggggg..bbbwwwwwbbwbbb.....kwwwwwwk.....k.....b....r....k........b..k...k....r............kwwwwwwwwk....krrrrrrggggggk..kwwwwwwwwwwwwk..kkkkkkkkkkkkkk..bbbwwwwwbbwbbb....kwwwwwwwwk......kwwwwwwwwk.......rknnnnnnnk..",
          "...kwwwwwwwwk....nnnnnn....gg....bbbwwwwwbbwbbb.....kwwwwwwk.....k....bb...r.....k........b...k..k....r...g........kwGGGGGwwk....krrrrrrggggggk..kwwwwwwwwwwwwk..................bbbwwwwwbbwbbb....kwwwwwwwwk......kwwwwwwwwk......rrknnnnnnnk..",
          "...kwwwwwwwwk....nnnnnn....gg....bbbwwwwwwwwbbb.....kwwwwwwk.....k....b.b..rrr...k......gb.bkk...k....r...gg.......kwwwwwwwwk....krrrrrrggggggk..kwrrrrwGGGGGwk..................bbbwwwwwwwwbbb....krrrwrrrwk......kbwbwbwbwk.....rrrknnnnnnnk..",
          "...kwwwwwwwwk....nnnnnnnnnnnnnn..bbbbbbbbbbbbbb..kkkkkkkkkkkkkk..k....b.b........k......gb.b.....k...r.r..ggg......kwGGGGGwwk.rr.krrrrrrggggggk..kwwwwwwwwwwwwk..................bbbbbbbbbbbbbb....krwrwrwwwk......kbwbwbbbwk....rrrrknnnnnnnk..",
          "...kwwwwwwwwk....nyyyyyyyyyyyyn..bbbbbbbbbbbbbb..kGGGGGGGGGGGGk..k...b..b........k....rgbg..b....k...r.r..ggggg....kwwwwwwwwk.oo.krrrrrrggggggk..kwwwwwwwwwwwwk..kk..kk..kk..kk..bbbbbbbbbbbbbb....krrrwrrrwk......kbwbwbbbwk...rrrrrrrrnnnnnk..",
          "...kwwwwwwwwk....nynnnnnnnnnnnnn.bbwwwwwwwwwwbb..kGGGGGGGGGGgGk..k...b...b.......k....rbbg..bbb..k...r.r..ggg......kwGGGGGwwkoo..kbbbbbbyyyyyyk..kwbbbbwGGGGGwk..................bbwwwwwwwwwwbbg...krwwwwwrwk......kbbbwbwbwk...rrrrrrrrnnnynk..",
          "...kwwwwwwwwk....nyooooooooooonn.bbwwwwwwwwwwbb..kGGGGGGGGGGGGk..k...b...b.......k...bbr..g....b.k..r...r.ggb......kwwwwwwwwoo...kbbbbbbyyyyyyk..kwwwwwwwwwwwwk..................bbwwwwwwwwwwbg....krwwwrrrwk......kbwbwbwbwk.....rrrknnnnnnnk..",
          "...kwwwwwwwgg....nnooooooooooon..bbwGGGGGGGGwbb..kGGkkkkkkkkGGk..k..b.....b......k...ggr..ggg....k..r...r.gb.b.....kwGGGGGwoo....kbbbbbbyyyyyyk..kwwwwwwwwwwwwk..................bbwGGGGGGGGwbg....kwwwwwwwwk......kwwwwwwwwk......rrknnnnnnnk..",
          "...kwwwwwwwgg....nnooooooooooon..bbwwwwwwwwwwbb..kkkkwwwwwwkkkk..k..b.....bb.....k.gg...r....gg..k..r...r..b.b.....kwwwwwwook....kbbbbbbyyyyyyk..kwggggwGGGGGwk..k.k.k.k.k.k.k...bbwwwwwwwwwwgb....kwwwwwwwwk......kwwwwwwwwk.......rknnnnnnnk..",
          "...kwwwwwgggggg..nyooooooooooon..bbwGGGGGGGGwbb.....kkkkkkkk.....kbb........bbbb.k.rr...rrr......krr.....rrb.b.....kwwwwwoowk....kbbbbbbyyyyyyk..kwwwwwwwwwwwwk..................bbwGGGGGggGgbb....kwwwwwwwwk......kwwwwwwwwk........knnnnnnnk..",
          "...kwwwwwgggggg..nnnnnnnnnnnnnn..bbwwwwwwwwwwbb.....kwwwwwwk.....k...............rr........rr....k..........bb.....kwwwwoowwk....kbbbbbbyyyyyyk..kkkkkkkkkkkkkk..................bbwwwwwwwgggbb....kwwwwwwwwk......kwwwwwwwwk........knnnnnnnk..",
          "...kkkkkkkkgg....................bbwwwwwwwwwwbb.....kkkkkkkk.....kkkkkkkkkkkkkkk.kkkkkkkkkkkkkkk.kkkkkkkkkkkkkkk...kkkkokkkkk....kkkkkkkkkkkkkk..................bb.bb.bb.bb.bb..bbwwwwwwwwgwbb....kkkkkkkkkk......kkkkkkkkkk........kkkkkkkkk..",
          "...........gg..........................................................................................................k........................................................................................................................",
      }},
  };
  return images;
}
