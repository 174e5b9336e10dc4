#include "app/Definitions.h"

#include <array>

namespace {
using K = ControlKind;
constexpr FontDef kArial825{"Arial", 8.25};
constexpr FontDef kArial9{"Arial", 9};

constexpr WindowDef kMainWindow{
        .title = "Tagquill 1.1", .clientWidth = 8880, .clientHeight = 5715, .font = {"Fixedsys", 9}, .backColor = -1};

// One row per control.
// clang-format off
constexpr std::array<ControlDef, 19> kMainControls{{
    {.name = "List1", .kind = K::ListBox, .left = 0, .top = 960, .width = 1215, .height = 1635, .tabIndex = 18, .visible = false},
    {.name = "Frame1", .kind = K::Frame, .left = 120, .top = 5040, .width = 12615, .height = 615, .tabIndex = 6},
    {.name = "chkcase", .kind = K::CheckBox, .container = "Frame1", .caption = "Case Sensitive", .left = 8160, .top = 240, .width = 1455, .height = 255, .tabIndex = 14, .font = kArial825},
    {.name = "find", .kind = K::PushButton, .container = "Frame1", .caption = "&Find", .left = 5400, .top = 240, .width = 615, .height = 255, .tabIndex = 7, .font = kArial825},
    {.name = "cmdreplaceall", .kind = K::PushButton, .container = "Frame1", .caption = "Replace &All", .left = 7080, .top = 240, .width = 975, .height = 255, .tabIndex = 13, .enabled = false, .font = kArial825},
    {.name = "cmdreplace", .kind = K::PushButton, .container = "Frame1", .caption = "&Replace", .left = 6120, .top = 240, .width = 855, .height = 255, .tabIndex = 12, .enabled = false, .font = kArial825},
    {.name = "txtreplacewith", .kind = K::TextBox, .container = "Frame1", .left = 3480, .top = 240, .width = 1815, .height = 285, .tabIndex = 11, .font = kArial9},
    {.name = "txtfindwhat", .kind = K::TextBox, .container = "Frame1", .left = 840, .top = 240, .width = 1575, .height = 285, .tabIndex = 8, .font = kArial9},
    {.name = "Line1", .kind = K::Line, .container = "Frame1", .left = 9720, .top = 120, .width = 0, .height = 480},
    {.name = "lblCol", .kind = K::Label, .container = "Frame1", .caption = "0", .left = 10920, .top = 240, .width = 855, .height = 255, .tabIndex = 17, .font = kArial825},
    {.name = "lblRow", .kind = K::Label, .container = "Frame1", .caption = "0", .left = 9840, .top = 240, .width = 975, .height = 255, .tabIndex = 16, .font = kArial825},
    {.name = "lblreplacewith", .kind = K::Label, .container = "Frame1", .caption = "Replace with", .left = 2520, .top = 240, .width = 945, .height = 210, .tabIndex = 10, .font = kArial825, .autoSize = true},
    {.name = "lblfindwhat", .kind = K::Label, .container = "Frame1", .caption = "Find What", .left = 120, .top = 240, .width = 720, .height = 210, .tabIndex = 9, .font = kArial825, .autoSize = true},
    {.name = "txteditor2", .kind = K::EditorPane, .left = 0, .top = 360, .width = 1215, .height = 495, .tabIndex = 5, .visible = false, .wraps = true},
    {.name = "CommonDialog1", .kind = K::FileDialog, .visible = false},
    {.name = "txteditor", .kind = K::EditorPane, .left = 0, .top = 0, .width = 1215, .height = 495, .tabIndex = 0},
    {.name = "lblsearch", .kind = K::StringSlot, .tabIndex = 4, .visible = false},
    {.name = "lbltemp", .kind = K::StringSlot, .tabIndex = 2, .visible = false},
    {.name = "lbldata", .kind = K::StringSlot, .tabIndex = 1, .visible = false},
}};
// clang-format on

using M = MenuKind;
// One row per menu item.
// clang-format off
constexpr std::array<MenuDef, 33> kMenus{{
    {.kind = M::Menu, .name = "mnuFile", .caption = "&File"},
    {.kind = M::Item, .name = "cmdnew", .caption = "&New"},
    {.kind = M::Item, .name = "cmdopen", .caption = "&Open"},
    {.kind = M::Item, .name = "cmdsave", .caption = "&Save"},
    {.kind = M::Item, .name = "cmdsaveas", .caption = "Save &As"},
    {.kind = M::Separator, .name = "cmdlinfil1", .caption = "-"},
    {.kind = M::Item, .name = "cmdexit", .caption = "E&xit"},
    {.kind = M::Menu, .name = "mnuedit", .caption = "&Edit"},
    {.kind = M::Item, .name = "cmdundo", .caption = "&Undo", .shortcut = "Ctrl+Z"},
    {.kind = M::Item, .name = "cmdredo", .caption = "&Redo", .shortcut = "Ctrl+R", .enabled = false},
    {.kind = M::Separator, .name = "cmdlinedit1", .caption = "-"},
    {.kind = M::Item, .name = "cmdcut", .caption = "Cu&t", .shortcut = "Ctrl+X"},
    {.kind = M::Item, .name = "cmdcopy", .caption = "&Copy", .shortcut = "Ctrl+C"},
    {.kind = M::Item, .name = "cmdpaste", .caption = "&Paste", .shortcut = "Ctrl+V"},
    {.kind = M::Item, .name = "cmddelete", .caption = "De&lete", .shortcut = "Del"},
    {.kind = M::Separator, .name = "cmdlinedit2", .caption = "-"},
    {.kind = M::Item, .name = "cmselectall", .caption = "Select &All", .shortcut = "Ctrl+A"},
    {.kind = M::Item, .name = "cmdtimedate", .caption = "Time/&Date", .shortcut = "F5"},
    {.kind = M::Separator, .name = "cmdlinedit3", .caption = "-"},
    {.kind = M::Item, .name = "cmdwordwrap", .caption = "&Word Wrap", .checkable = true},
    {.kind = M::Menu, .name = "mnusearch", .caption = "&Search"},
    {.kind = M::Item, .name = "cmdfind", .caption = "&Find"},
    {.kind = M::Item, .name = "cmdfindnext", .caption = "Find &Next", .shortcut = "F3"},
    {.kind = M::Menu, .name = "mnuTags", .caption = "Tags"},
    {.kind = M::Categories, .name = "mnuTags"},
    {.kind = M::Menu, .name = "mnuFunctions", .caption = "Functions"},
    {.kind = M::Categories, .name = "mnuFunctions"},
    {.kind = M::Menu, .name = "mnuCode", .caption = "Code"},
    {.kind = M::Categories, .name = "mnuCode"},
    {.kind = M::Menu, .name = "mnuManuals", .caption = "Reference"},
    {.kind = M::Categories, .name = "mnuManuals"},
    {.kind = M::Menu, .name = "mnuhelp", .caption = "&About"},
    {.kind = M::Item, .name = "cmdabouttagquill", .caption = "About Tagquill"},
}};
// clang-format on

constexpr WindowDef kAboutWindow{
        .title = "", .clientWidth = 8430, .clientHeight = 3795, .font = {"MS Sans Serif", 8.25}, .backColor = 0xC0C0C0};

// One row per control.
// clang-format off
constexpr std::array<ControlDef, 4> kAboutControls{{
    {.name = "CloseButton", .kind = K::PushButton, .caption = "Close", .left = 7080, .top = 3360, .width = 1215, .height = 375, .tabIndex = 2},
    {.name = "AboutDetails", .kind = K::Label, .left = 360, .top = 720, .width = 7695, .height = 240, .tabIndex = 3, .font = {"Arial", 9.75}, .wraps = true, .autoSize = true},
    {.name = "Label1", .kind = K::Label, .caption = "Free to use, copy and share. Samples are examples, not warranties.", .left = 240, .top = 3480, .width = 6750, .height = 180, .tabIndex = 1, .font = {"Arial", 6.75}, .autoSize = true},
    {.name = "lblscroll", .kind = K::Label, .caption = "Tagquill 1.1", .left = 2880, .top = 120, .width = 3015, .height = 375, .tabIndex = 0, .font = {"Arial Black", 14.25}},
}};
// clang-format on
}  // namespace

namespace MainWindowDef {
const WindowDef &window()
{
    return kMainWindow;
}
std::span<const ControlDef> controls()
{
    return kMainControls;
}
std::span<const MenuDef> menus()
{
    return kMenus;
}
}  // namespace MainWindowDef

namespace AboutWindowDef {
const WindowDef &window()
{
    return kAboutWindow;
}
std::span<const ControlDef> controls()
{
    return kAboutControls;
}
}  // namespace AboutWindowDef
