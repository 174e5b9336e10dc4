#include "library/SampleCategories.h"

#include <array>

namespace {
// One row per category.
// clang-format off
constexpr std::array<SampleCategory, 24> kRows{{
    {.fillOrder = 1, .topMenu = "mnuFunctions", .categoryMenu = "mnuArrayFunctions", .caption = "Array Functions", .fileListMenu = "mnuFilesInArrayFunctions", .folder = "Functions\\Array Functions"},
    {.fillOrder = 2, .topMenu = "mnuFunctions", .categoryMenu = "mnuConversionFunctions", .caption = "Conversion Functions", .fileListMenu = "mnuFilesInConversionFunctions", .folder = "Functions\\Conversion Functions"},
    {.fillOrder = 3, .topMenu = "mnuFunctions", .categoryMenu = "mnuDateTimeFunctions", .caption = "Date-Time Functions", .fileListMenu = "mnuFilesInDateTimeFunctions", .folder = "Functions\\Date and Time Functions"},
    {.fillOrder = 4, .topMenu = "mnuFunctions", .categoryMenu = "mnuDecisionFunctions", .caption = "Decision Functions", .fileListMenu = "mnuFilesInDecisionFunctions", .folder = "Functions\\Decision Functions"},
    {.fillOrder = 5, .topMenu = "mnuFunctions", .categoryMenu = "mnuDisplayFormattingFunctions", .caption = "Display-Formatting Functions", .fileListMenu = "mnuFilesInDisplayFormattingFunctions", .folder = "Functions\\Display and Formatting Functions"},
    {.fillOrder = 6, .topMenu = "mnuFunctions", .categoryMenu = "mnuDynamicEvaluationFunctions", .caption = "Dynamic Evaluation Functions", .fileListMenu = "mnuFilesInDynamicEvaluationFunctions", .folder = "Functions\\Dynamic Evaluation Functions"},
    {.fillOrder = 7, .topMenu = "mnuFunctions", .categoryMenu = "mnuExtensabilityFunctions", .caption = "Extensability Functions", .fileListMenu = "mnuFilesInExtensabilityFunctions", .folder = "Functions\\Extensability Functions"},
    {.fillOrder = 8, .topMenu = "mnuFunctions", .categoryMenu = "mnuListFunctions", .caption = "List Functions", .fileListMenu = "mnuFilesInListFunctions", .folder = "Functions\\List Functions"},
    {.fillOrder = 9, .topMenu = "mnuFunctions", .categoryMenu = "mnuMathmaticalFunctions", .caption = "Mathmatical Functions", .fileListMenu = "mnuFilesInMathmaticalFunctions", .folder = "Functions\\Mathmatical Functions"},
    {.fillOrder = 10, .topMenu = "mnuFunctions", .categoryMenu = "mnuOtherFunctions", .caption = "Other Functions", .fileListMenu = "mnuFilesInOtherFunctions", .folder = "Functions\\Other Functions"},
    {.fillOrder = 11, .topMenu = "mnuFunctions", .categoryMenu = "mnuQueryFunctions", .caption = "Query Functions", .fileListMenu = "mnuFilesInQueryFunctions", .folder = "Functions\\Query Functions"},
    {.fillOrder = 12, .topMenu = "mnuFunctions", .categoryMenu = "mnuSecurityFunctions", .caption = "Security Functions", .fileListMenu = "mnuFilesInSecurityFunctions", .folder = "Functions\\Security Functions"},
    {.fillOrder = 13, .topMenu = "mnuFunctions", .categoryMenu = "mnuStringFunctions", .caption = "String Functions", .fileListMenu = "mnuFilesInStringFunctions", .folder = "Functions\\String Functions"},
    {.fillOrder = 14, .topMenu = "mnuFunctions", .categoryMenu = "mnuStructFunctions", .caption = "Struct Functions", .fileListMenu = "mnuFilesInStructFunctions", .folder = "Functions\\Struct Functions"},
    {.fillOrder = 15, .topMenu = "mnuFunctions", .categoryMenu = "mnuSystemFunctions", .caption = "File and System Functions", .fileListMenu = "mnuFilesInSystemFunctions", .folder = "Functions\\System Functions"},
    {.fillOrder = 16, .topMenu = "mnuFunctions", .categoryMenu = "mnuXMLFunctions", .caption = "XML Functions", .fileListMenu = "mnuFilesInXMLFunctions", .folder = "Functions\\XML Functions"},
    {.fillOrder = 17, .topMenu = "mnuTags", .categoryMenu = "mnuDatabaseAccessTags", .caption = "Database Access Tags", .fileListMenu = "mnuFilesInDatabaseAccessTags", .folder = "Tags\\Database Access Tags"},
    {.fillOrder = 18, .topMenu = "mnuTags", .categoryMenu = "mnuDebuggingTags", .caption = "Debugging Tags", .fileListMenu = "mnuFilesInDebuggingTags", .folder = "Tags\\Debugging Tags"},
    {.fillOrder = 19, .topMenu = "mnuTags", .categoryMenu = "mnuDisplayReportingTags", .caption = "Display and Reporting Tags", .fileListMenu = "mnuFilesInDisplayReportingTags", .folder = "Tags\\Display and Reporting Tags"},
    {.fillOrder = 20, .topMenu = "mnuTags", .categoryMenu = "mnuExceptionHandlingTags", .caption = "Exception Handling Tags", .fileListMenu = "mnuFilesInExceptionHandlingTags", .folder = "Tags\\Exception Handling Tags"},
    {.fillOrder = 21, .topMenu = "mnuTags", .categoryMenu = "mnuFileManagementTags", .caption = "File Management Tags", .fileListMenu = "mnuFilesInFileManagementTags", .folder = "Tags\\File Management Tags"},
    {.fillOrder = 22, .topMenu = "mnuTags", .categoryMenu = "mnuFlowControlTags", .caption = "Flow Control Tags", .fileListMenu = "mnuFilesInFlowControlTags", .folder = "Tags\\Flow Control Tags"},
    {.fillOrder = 23, .topMenu = "mnuCode", .categoryMenu = "mnuExamples", .caption = "Examples", .fileListMenu = "mnuFilesInCode", .folder = "Code", .describesFailures = true},
    {.fillOrder = 0, .topMenu = "mnuManuals", .categoryMenu = "mnuDocumentation", .caption = "Documentation", .fileListMenu = "mnuFilesInDocumentation", .folder = "Documentation"},
}};
// clang-format on
}  // namespace

std::span<const SampleCategory> sampleCategories()
{
    return kRows;
}
