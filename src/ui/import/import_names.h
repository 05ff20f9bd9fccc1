#pragma once

// The object names of the import's dialogs, for the dialogs and for whoever
// drives them (tests, accessibility tools).
namespace ImportNames {
inline constexpr char FileDialog[] = "ImportFile";
inline constexpr char TargetDialog[] = "ImportTarget";
inline constexpr char CatalogChoice[] = "CatalogChoice";
inline constexpr char TitleEntry[] = "TitleEntry";
inline constexpr char CategoryChoice[] = "CategoryChoice";
inline constexpr char Progress[] = "ImportProgress";
inline constexpr char SummaryDialog[] = "ImportSummary";
inline constexpr char SummaryText[] = "SummaryText";
inline constexpr char SkippedList[] = "SkippedList";
} // namespace ImportNames
