#pragma once

// The object names of the main window and its controls, for the window and
// for whoever drives it (tests, accessibility tools). The board's own names
// (quibbets, panels, letter buttons) are in ui/window/board_view_names.h.
namespace MainWindowNames {
inline constexpr char Window[] = "Quibbets";
inline constexpr char ClientArea[] = "ClientArea";
inline constexpr char TurnTimer[] = "Timer1";
inline constexpr char TurnBar[] = "ProgressBar1";

// The toolbar.
inline constexpr char ToolBar[] = "Frame2";
inline constexpr char HoverHelp[] = "HoverHelp";
inline constexpr char ToolPicturePrefix[] = "Image";  // Image1 to Image8
inline constexpr char OnePlayerOption[] = "Option1";
inline constexpr char TwoPlayersOption[] = "Option2";
inline constexpr char SoundBox[] = "Check1";
inline constexpr char TimerBox[] = "Check2";
inline constexpr char KeepScoreBox[] = "Check3";

// The status line.
inline constexpr char StatusLine[] = "Frame6";
inline constexpr char CatalogFrame[] = "Frame3";
inline constexpr char PlayerFrame[] = "Frame7";
inline constexpr char CategoryFrame[] = "Frame4";
inline constexpr char CatalogPanel[] = "Panel3D1";
inline constexpr char PlayerCaption[] = "PlayerCap";
inline constexpr char CategoryPanel[] = "Panel3D5";

// The menus and their entries.
inline constexpr char GameMenu[] = "ZMGame";
inline constexpr char NextPhraseEntry[] = "ZMNew";
inline constexpr char PlayersEntry[] = "ZMPlayers";
inline constexpr char ScoresEntry[] = "ZMScores";
inline constexpr char ExitEntry[] = "ZMExit";
inline constexpr char OptionsMenu[] = "ZMOptions";
inline constexpr char ChangeSoundsEntry[] = "ZMSetupSound";
inline constexpr char ChangePicturesEntry[] = "ZMCHangePic";
inline constexpr char SetupTimerEntry[] = "ZMSetupTimer";
inline constexpr char WordListsEntry[] = "ZMAdd";
inline constexpr char ImportWordListEntry[] = "ZMImportList";
inline constexpr char KeepScoreEntry[] = "ZMKeepScore";
inline constexpr char TwoPlayersEntry[] = "ZMTwoPLayers";
inline constexpr char SoundOnEntry[] = "ZMSoundOn";
inline constexpr char TimerOnEntry[] = "ZMTimerOn";
inline constexpr char SaveSetupEntry[] = "ZMSaveSetup";
inline constexpr char ShowButtonsEntry[] = "ZMShowButs";
inline constexpr char HelpMenu[] = "ZMHelp";
inline constexpr char HelpIndexEntry[] = "ZMInst";
inline constexpr char AboutEntry[] = "ZMAbout";
// The window's reading keys, in no menu.
inline constexpr char ReadBoardKey[] = "ReadBoard";
inline constexpr char ReadStandingKey[] = "ReadStanding";
// The hidden notification the screen reader speaks from.
inline constexpr char SpokenNote[] = "SpokenNote";
} // namespace MainWindowNames
