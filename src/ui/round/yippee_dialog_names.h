#pragma once

// The object names of the won-round dialog's controls, for the dialog and
// for whoever drives it (tests, accessibility tools).
namespace YippeeDialogNames {
inline constexpr char Dialog[] = "Yippee";
inline constexpr char Picture[] = "Image1";
inline constexpr char Ok[] = "Command1";
} // namespace YippeeDialogNames
