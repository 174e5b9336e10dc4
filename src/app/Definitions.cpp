#include "app/Definitions.h"

#include <array>

namespace {
using K = ControlKind;
constexpr FontDef kArial825{"Arial", 8.25};
constexpr FontDef kArial9{"Arial", 9};
constexpr FontDef kInherit{};

constexpr WindowDef kMainWindow{"Tagquill 1.1", 8880, 5715, {"Fixedsys", 9}, -1};

// name, kind, container, caption, left, top, width, height, tab, visible, enabled, font, wraps, autoSize
constexpr std::array<ControlDef, 19> kMainControls{{
    {"List1", K::ListBox, "", "", 0, 960, 1215, 1635, 18, false, true, kInherit},
    {"Frame1", K::Frame, "", "", 120, 5040, 12615, 615, 6, true, true, kInherit},
    {"chkcase", K::CheckBox, "Frame1", "Case Sensitive", 8160, 240, 1455, 255, 14, true, true, kArial825},
    {"find", K::PushButton, "Frame1", "&Find", 5400, 240, 615, 255, 7, true, true, kArial825},
    {"cmdreplaceall", K::PushButton, "Frame1", "Replace &All", 7080, 240, 975, 255, 13, true, false, kArial825},
    {"cmdreplace", K::PushButton, "Frame1", "&Replace", 6120, 240, 855, 255, 12, true, false, kArial825},
    {"txtreplacewith", K::TextBox, "Frame1", "", 3480, 240, 1815, 285, 11, true, true, kArial9},
    {"txtfindwhat", K::TextBox, "Frame1", "", 840, 240, 1575, 285, 8, true, true, kArial9},
    {"Line1", K::Line, "Frame1", "", 9720, 120, 0, 480, -1, true, true, kInherit},
    {"lblCol", K::Label, "Frame1", "0", 10920, 240, 855, 255, 17, true, true, kArial825},
    {"lblRow", K::Label, "Frame1", "0", 9840, 240, 975, 255, 16, true, true, kArial825},
    {"lblreplacewith", K::Label, "Frame1", "Replace with", 2520, 240, 945, 210, 10, true, true, kArial825, false, true},
    {"lblfindwhat", K::Label, "Frame1", "Find What", 120, 240, 720, 210, 9, true, true, kArial825, false, true},
    {"txteditor2", K::EditorPane, "", "", 0, 360, 1215, 495, 5, false, true, kInherit, true},
    {"CommonDialog1", K::FileDialog, "", "", 0, 0, 0, 0, -1, false, true, kInherit},
    {"txteditor", K::EditorPane, "", "", 0, 0, 1215, 495, 0, true, true, kInherit, false},
    {"lblsearch", K::StringSlot, "", "", 0, 0, 0, 0, 4, false, true, kInherit},
    {"lbltemp", K::StringSlot, "", "", 0, 0, 0, 0, 2, false, true, kInherit},
    {"lbldata", K::StringSlot, "", "", 0, 0, 0, 0, 1, false, true, kInherit},
}};

using M = MenuKind;
constexpr std::array<MenuDef, 33> kMenus{{
    {M::Menu, "mnuFile", "&File"},
    {M::Item, "cmdnew", "&New"},
    {M::Item, "cmdopen", "&Open"},
    {M::Item, "cmdsave", "&Save"},
    {M::Item, "cmdsaveas", "Save &As"},
    {M::Separator, "cmdlinfil1", "-"},
    {M::Item, "cmdexit", "E&xit"},
    {M::Menu, "mnuedit", "&Edit", "", true, false, false, true},
    {M::Item, "cmdundo", "&Undo", "Ctrl+Z"},
    {M::Item, "cmdredo", "&Redo", "Ctrl+R", false},
    {M::Separator, "cmdlinedit1", "-"},
    {M::Item, "cmdcut", "Cu&t", "Ctrl+X"},
    {M::Item, "cmdcopy", "&Copy", "Ctrl+C"},
    {M::Item, "cmdpaste", "&Paste", "Ctrl+V"},
    {M::Item, "cmddelete", "De&lete", "Del"},
    {M::Separator, "cmdlinedit2", "-"},
    {M::Item, "cmselectall", "Select &All", "Ctrl+A"},
    {M::Item, "cmdtimedate", "Time/&Date", "F5"},
    {M::Separator, "cmdlinedit3", "-"},
    {M::Item, "cmdwordwrap", "&Word Wrap", "", true, false, true},
    {M::Menu, "mnusearch", "&Search"},
    {M::Item, "cmdfind", "&Find"},
    {M::Item, "cmdfindnext", "Find &Next", "F3"},
    {M::Menu, "mnuTags", "Tags"},
    {M::Categories, "mnuTags", ""},
    {M::Menu, "mnuFunctions", "Functions"},
    {M::Categories, "mnuFunctions", ""},
    {M::Menu, "mnuCode", "Code"},
    {M::Categories, "mnuCode", ""},
    {M::Menu, "mnuManuals", "Reference", "", true, false, false, true},
    {M::Categories, "mnuManuals", ""},
    {M::Menu, "mnuhelp", "&About"},
    {M::Item, "cmdabouttagquill", "About Tagquill"},
}};

constexpr WindowDef kAboutWindow{"", 8430, 3795, {"MS Sans Serif", 8.25}, 0xC0C0C0};

constexpr std::array<ControlDef, 4> kAboutControls{{
    {"CloseButton", K::PushButton, "", "Close", 7080, 3360, 1215, 375, 2, true, true, kInherit},
    {"AboutDetails", K::Label, "", "", 360, 720, 7695, 240, 3, true, true, {"Arial", 9.75}, true, true},
    {"Label1", K::Label, "", "Free to use, copy and share. Samples are examples, not warranties.", 240, 3480, 6750, 180, 1,
     true, true, {"Arial", 6.75}, false, true},
    {"lblscroll", K::Label, "", "Tagquill 1.1", 2880, 120, 3015, 375, 0, true, true, {"Arial Black", 14.25}},
}};
}  // namespace

namespace MainWindowDef {
const WindowDef &Window() { return kMainWindow; }
std::span<const ControlDef> Controls() { return kMainControls; }
std::span<const MenuDef> Menus() { return kMenus; }
}  // namespace MainWindowDef

namespace AboutWindowDef {
const WindowDef &Window() { return kAboutWindow; }
std::span<const ControlDef> Controls() { return kAboutControls; }
}  // namespace AboutWindowDef
