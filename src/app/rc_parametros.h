/*
 * Gives fixed numbers to the resources and commands. The plot_main dispatch table and the switch
 * in navigate_view compare an incoming message's detail against these numbers, and the dialog
 * tables in dialogs.cpp place fields by them. The groups occupy separate ranges: 30000s for the
 * menu and toolbars, 101..103 for dialogs, 400xx for menu items, 401xx for toolbar buttons, 1 and
 * 2 for OK and Cancel, and 10xx for dialog fields.
 */
#pragma once
// Identifiers of the program's resources: the menu, the three toolbars, the dialogs and their
// fields, and every command a menu item or toolbar button sends.

// Menu, toolbars (and their images) and dialogs.
inline constexpr int IDR_MAIN_MENU = 30001;
// The three toolbars take consecutive numbers after the menu's 30001.
inline constexpr int IDR_MAIN_TOOLBAR = 30101;
inline constexpr int IDR_VIEW_TOOLBAR = 30102;
inline constexpr int IDR_PLOT_TOOLBAR = 30103;
inline constexpr int IDD_DATA_FORMAT = 101;
inline constexpr int IDD_ABOUT = 102;
inline constexpr int IDD_SETTING = 103;

// Menu items.
inline constexpr int IDM_FILE = 40001;
// Commands are matched by value alone, so two commands that share a number would run the same
// action in dispatch. Two such numbers in the navigate_view switch would not compile.
inline constexpr int IDM_SETTINGS = 40002;
inline constexpr int IDM_EXTERNAL = 40003;
inline constexpr int IDM_OPEN = 40004;
inline constexpr int IDM_SAVE = 40005;
inline constexpr int IDM_RESET = 40006;
inline constexpr int IDM_HELP = 40007;
inline constexpr int IDM_RELOAD = 40008;
inline constexpr int IDM_PRINT = 40009;
inline constexpr int IDM_RUN_MORVU = 40010;
inline constexpr int IDM_FILE_EXIT = 40011;
inline constexpr int IDM_EXIT = 40012;
inline constexpr int IDM_RUN_QUENDRIK = 40013;
// The menu numbers skip 40014: HALBEK is 40015 and PINDRA 40016.
inline constexpr int IDM_RUN_HALBEK = 40015;
inline constexpr int IDM_RUN_PINDRA = 40016;

// Toolbar buttons.
inline constexpr int ID_PAN_LEFT = 40101;
inline constexpr int ID_PAN_RIGHT = 40102;
inline constexpr int ID_GO_END = 40103;
inline constexpr int ID_PAN_UP = 40104;
inline constexpr int ID_PAN_DOWN = 40105;
inline constexpr int ID_ZOOM_IN_X = 40106;
inline constexpr int ID_ZOOM_OUT_X = 40107;
inline constexpr int ID_FULL_X = 40108;
inline constexpr int ID_ZOOM_IN_Y = 40109;
inline constexpr int ID_ZOOM_OUT_Y = 40110;
inline constexpr int ID_FULL_Y = 40111;
inline constexpr int ID_AREA_GROW = 40112;
inline constexpr int ID_AREA_SHRINK = 40113;
inline constexpr int ID_LOAD_FILE = 40114;
// The numbers do not follow the toolbar's order: ID_GO_START comes after ID_LOAD_FILE, not next to
// ID_GO_END.
inline constexpr int ID_GO_START = 40115;
inline constexpr int ID_NEW_PLOT = 40116;
inline constexpr int ID_RESET_VIEW = 40117;
inline constexpr int ID_SAVE_PLOT = 40118;
inline constexpr int ID_PRINT_PLOT = 40119;
inline constexpr int ID_PERSPECTIVE_2D = 40120;
inline constexpr int ID_LINE_TYPES = 40121;
inline constexpr int ID_LEGENDS = 40122;
inline constexpr int ID_SAVE_SETTINGS = 40123;
inline constexpr int ID_CREATE_PS = 40124;
inline constexpr int ID_CREATE_WMF = 40125;
inline constexpr int ID_EXIT_PROGRAM = 40126;
inline constexpr int ID_PERSPECTIVE_3D = 40127;
inline constexpr int ID_SET_COLOURS = 40128;
inline constexpr int ID_TB_RUN_MORVU = 40129;
inline constexpr int ID_TB_RUN_QUENDRIK = 40130;
inline constexpr int ID_RUN_QUENDRIK_PLOT = 40131;
inline constexpr int ID_TB_RUN_HALBEK = 40132;
inline constexpr int ID_TB_RUN_PINDRA = 40133;
inline constexpr int ID_TB_OPEN = 40134;

// OK and Cancel of every dialog.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// Fields of dialog 101 (data format).
inline constexpr int IDC_FORMAT_LIST = 1002;
inline constexpr int IDC_FILE_NAME = 1004;
inline constexpr int IDC_BROWSE = 1005;
inline constexpr int IDC_DATA_RADIO = 1006;
// The two radio buttons that choose between a data file and a PRF profile in dialog 101.
inline constexpr int IDC_PRF_RADIO = 1007;

// Fields of dialog 103 (colours).
inline constexpr int IDC_TEXT_BUTTON = 1016;
inline constexpr int IDC_BACKGROUND_BUTTON = 1017;
inline constexpr int IDC_TEXT_SWATCH = 1018;
inline constexpr int IDC_BACKGROUND_SWATCH = 1019;
inline constexpr int IDC_LINE_BUTTON = 1020;
// The integer field in dialog 103 that selects which pattern's line and marker colours the buttons
// act on.
inline constexpr int IDC_PATTERN_NUMBER = 1021;
inline constexpr int IDC_MARKER_BUTTON = 1022;
inline constexpr int IDC_LINE_SWATCH = 1023;
inline constexpr int IDC_MARKER_SWATCH = 1024;
