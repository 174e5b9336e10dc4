#include "library/SampleCategories.h"

#include <array>

namespace {
constexpr std::array<SampleCategory, 24> kRows{{
    {1, "mnuFunctions", "mnuArrayFunctions", "Array Functions", "mnuFilesInArrayFunctions", "Functions\\Array Functions"},
    {2, "mnuFunctions", "mnuConversionFunctions", "Conversion Functions", "mnuFilesInConversionFunctions", "Functions\\Conversion Functions"},
    {3, "mnuFunctions", "mnuDateTimeFunctions", "Date-Time Functions", "mnuFilesInDateTimeFunctions", "Functions\\Date and Time Functions"},
    {4, "mnuFunctions", "mnuDecisionFunctions", "Decision Functions", "mnuFilesInDecisionFunctions", "Functions\\Decision Functions"},
    {5, "mnuFunctions", "mnuDisplayFormattingFunctions", "Display-Formatting Functions", "mnuFilesInDisplayFormattingFunctions", "Functions\\Display and Formatting Functions"},
    {6, "mnuFunctions", "mnuDynamicEvaluationFunctions", "Dynamic Evaluation Functions", "mnuFilesInDynamicEvaluationFunctions", "Functions\\Dynamic Evaluation Functions"},
    {7, "mnuFunctions", "mnuExtensabilityFunctions", "Extensability Functions", "mnuFilesInExtensabilityFunctions", "Functions\\Extensability Functions"},
    {8, "mnuFunctions", "mnuListFunctions", "List Functions", "mnuFilesInListFunctions", "Functions\\List Functions"},
    {9, "mnuFunctions", "mnuMathmaticalFunctions", "Mathmatical Functions", "mnuFilesInMathmaticalFunctions", "Functions\\Mathmatical Functions"},
    {10, "mnuFunctions", "mnuOtherFunctions", "Other Functions", "mnuFilesInOtherFunctions", "Functions\\Other Functions"},
    {11, "mnuFunctions", "mnuQueryFunctions", "Query Functions", "mnuFilesInQueryFunctions", "Functions\\Query Functions"},
    {12, "mnuFunctions", "mnuSecurityFunctions", "Security Functions", "mnuFilesInSecurityFunctions", "Functions\\Security Functions"},
    {13, "mnuFunctions", "mnuStringFunctions", "String Functions", "mnuFilesInStringFunctions", "Functions\\String Functions"},
    {14, "mnuFunctions", "mnuStructFunctions", "Struct Functions", "mnuFilesInStructFunctions", "Functions\\Struct Functions"},
    {15, "mnuFunctions", "mnuSystemFunctions", "File and System Functions", "mnuFilesInSystemFunctions", "Functions\\System Functions"},
    {16, "mnuFunctions", "mnuXMLFunctions", "XML Functions", "mnuFilesInXMLFunctions", "Functions\\XML Functions"},
    {17, "mnuTags", "mnuDatabaseAccessTags", "Database Access Tags", "mnuFilesInDatabaseAccessTags", "Tags\\Database Access Tags"},
    {18, "mnuTags", "mnuDebuggingTags", "Debugging Tags", "mnuFilesInDebuggingTags", "Tags\\Debugging Tags"},
    {19, "mnuTags", "mnuDisplayReportingTags", "Display and Reporting Tags", "mnuFilesInDisplayReportingTags", "Tags\\Display and Reporting Tags"},
    {20, "mnuTags", "mnuExceptionHandlingTags", "Exception Handling Tags", "mnuFilesInExceptionHandlingTags", "Tags\\Exception Handling Tags"},
    {21, "mnuTags", "mnuFileManagementTags", "File Management Tags", "mnuFilesInFileManagementTags", "Tags\\File Management Tags"},
    {22, "mnuTags", "mnuFlowControlTags", "Flow Control Tags", "mnuFilesInFlowControlTags", "Tags\\Flow Control Tags"},
    {23, "mnuCode", "mnuExamples", "Examples", "mnuFilesInCode", "Code", true},
    {0, "mnuManuals", "mnuDocumentation", "Documentation", "mnuFilesInDocumentation", "Documentation"},
}};
}  // namespace

std::span<const SampleCategory> SampleCategories() { return kRows; }

const SampleCategory *FindCategoryByMenu(const QString &menuName)
{
    for (const SampleCategory &row : kRows)
        if (menuName == QLatin1String(row.categoryMenu) || menuName == QLatin1String(row.fileListMenu))
            return &row;
    return nullptr;
}
