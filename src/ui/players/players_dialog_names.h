#pragma once

// The object names of the Players dialog's controls, for the dialog and for
// whoever drives it (tests, accessibility tools).
namespace PlayersDialogNames {
inline constexpr char Dialog[] = "Players";
inline constexpr char PlayerOne[] = "Combo1";
inline constexpr char PlayerTwo[] = "Combo2";
inline constexpr char KeepScore[] = "Check1";
inline constexpr char Ok[] = "Command1";
inline constexpr char Cancel[] = "Command2";
inline constexpr char Scores[] = "Command3";
inline constexpr char NewRound[] = "Command4";
} // namespace PlayersDialogNames
