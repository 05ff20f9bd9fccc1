#pragma once

// The object names of the board's controls, each a prefix followed by its
// number: QuibPic0 to QuibPic5, PhrLet0 to PhrLet24, LetBut1 (A) to LetBut26 (Z).
namespace BoardViewNames {
inline constexpr char Board[] = "Board";
inline constexpr char Hint[] = "BoardHint";
inline constexpr char QuibbetPrefix[] = "QuibPic";
inline constexpr char PanelPrefix[] = "PhrLet";
inline constexpr char LetterPrefix[] = "LetBut";
} // namespace BoardViewNames
