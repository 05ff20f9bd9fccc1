#pragma once

// The object names of Choose Pictures' controls, which tests and outside
// tools find them by.
namespace PictureSetupNames {

inline constexpr char Dialog[] = "SelPic";
inline constexpr char PictureFileList[] = "File1";
inline constexpr char DefaultButton[] = "BtnDefault";
inline constexpr char CancelButton[] = "Command2";
inline constexpr char OkButton[] = "Command1";
// The previews are "QuibPic0" to "QuibPic5", in frames "Frame50" to "Frame55".
inline constexpr char PreviewPrefix[] = "QuibPic";
inline constexpr char FramePrefix[] = "Frame5";

} // namespace PictureSetupNames
