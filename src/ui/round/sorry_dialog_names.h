#pragma once

// The object names of the lost-round dialog's controls, for the dialog and
// for whoever drives it (tests, accessibility tools).
namespace SorryDialogNames {
inline constexpr char Dialog[] = "Sorry";
inline constexpr char Words[] = "Label1";
inline constexpr char NewGame[] = "Command1";
inline constexpr char ShowPhrase[] = "Command2";
} // namespace SorryDialogNames
