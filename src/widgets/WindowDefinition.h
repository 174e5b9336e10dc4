#pragma once

// The two windows as data: one row per control and per menu item.
// Geometry is in twips, relative to the client area of the container.

enum class ControlKind {
    ListBox,
    Frame,
    CheckBox,
    PushButton,
    TextBox,     // single line
    EditorPane,  // multi-line
    Line,        // left/top are one end, width/height the offset to the other
    Label,
    FileDialog,  // never visible
    StringSlot,  // a hidden label used only as a string field
};

struct FontDef
{
    const char *face = nullptr;  // nullptr: the container's font
    double size = 0;
};

struct ControlDef
{
    const char *name;
    ControlKind kind;
    const char *container = "";  // "" for the window itself
    const char *caption = "";
    int left = 0, top = 0, width = 0, height = 0;
    int tabIndex = -1;  // -1: none
    bool visible = true;
    bool enabled = true;
    FontDef font = {};      // no face: the container's
    bool wraps = false;     // editor panes: lines wrap at the pane's width
    bool autoSize = false;  // labels: sized to their text, transparent
};

enum class MenuKind {
    Menu,  // a top-level menu
    Item,  // a command
    Separator,
    Categories,  // the sample-category submenus of the enclosing menu
};

struct MenuDef
{
    MenuKind kind;
    const char *name;
    const char *caption = "";
    const char *shortcut = "";
    bool enabled = true;
    bool checked = false;
    bool checkable = false;
};

struct WindowDef
{
    const char *title;
    int clientWidth, clientHeight;
    FontDef font;
    int backColor;  // -1: the system's; otherwise 0xRRGGBB
};
