#pragma once

// The object names of Sound Setup's controls, which tests and outside tools
// find them by.
namespace SoundSetupNames {

inline constexpr char Dialog[] = "SelFile";
inline constexpr char UpperFrame[] = "Frame1";
inline constexpr char LowerFrame[] = "Frame2";
inline constexpr char DriveList[] = "Drive1";
inline constexpr char FolderList[] = "Dir1";
inline constexpr char FolderPath[] = "DirPath";  // the folder Dir1 shows
inline constexpr char WaveFileList[] = "File1";
inline constexpr char CancelButton[] = "Command6";
inline constexpr char TestButton[] = "Command1";
inline constexpr char RestoreButton[] = "Command7";
inline constexpr char OkButton[] = "Command5";
// The sounds' options are "Option1" to "Option4", their panels "Panel3D1" to "Panel3D4".
inline constexpr char OptionPrefix[] = "Option";
inline constexpr char PanelPrefix[] = "Panel3D";

} // namespace SoundSetupNames
