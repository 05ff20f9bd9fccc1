#pragma once

// The object names of the timer dialog's controls, for the dialog and for
// whoever drives it (tests, accessibility tools).
namespace TimerDialogNames {
inline constexpr char Dialog[] = "TimerSet";
// The reset rules, in the order of TimerReset.
inline constexpr const char *ResetOptions[] = {"Option1", "Option2", "Option3"};
inline constexpr char Slider[] = "Slider1";
inline constexpr char SecondsLabel[] = "Label1";
inline constexpr char Ok[] = "Command1";
inline constexpr char Cancel[] = "Command2";
} // namespace TimerDialogNames
