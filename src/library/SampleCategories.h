#pragma once

#include <QString>
#include <span>

// One category of the sample library: where it stands in the menus and
// which folder (relative to the program folder, backslash-separated) feeds it.
struct SampleCategory
{
    int fillOrder;             // 1..23 at start-up; 0: filled each time its menu opens
    const char *topMenu;       // mnuFunctions, mnuTags, mnuCode, mnuManuals
    const char *categoryMenu;  // the submenu naming the category
    const char *caption;
    const char *fileListMenu;  // the item array listing the folder's files
    const char *folder;
    bool describesFailures = false;  // a failed insertion names its cause, not its number
};

// All 24 rows, in fill order (the on-demand Documentation row last).
std::span<const SampleCategory> sampleCategories();
