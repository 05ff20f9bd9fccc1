#pragma once

// The object names of the Scores dialog's controls, for the dialog and for
// whoever drives it (tests, accessibility tools). The five rows of the top
// table share their column's name and carry their row in the "index" property.
namespace ScoresDialogNames {
inline constexpr char Dialog[] = "HighScore";
inline constexpr char PlayerOneName[] = "OneLabel";
inline constexpr char PlayerOneWon[] = "OneWon";
inline constexpr char PlayerTwoName[] = "TwoLabel";
inline constexpr char PlayerTwoWon[] = "TwoWon";
inline constexpr char RowNumber[] = "Label1";
inline constexpr char TopName[] = "TopTenLabel";
inline constexpr char TopCount[] = "NumberGames";
inline constexpr char Ok[] = "Command1";
} // namespace ScoresDialogNames
