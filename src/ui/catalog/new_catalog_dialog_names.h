#pragma once

// The object names of "Set up new file"'s controls, which tests and outside
// tools find them by.
namespace NewCatalogNames {

inline constexpr char Dialog[] = "Setup";
inline constexpr char FileList[] = "File1";
inline constexpr char OkButton[] = "Command1";
inline constexpr char CancelButton[] = "Command2";
// The fields are "Text1" (title) to "Text8" (file name); their labels are
// "Panel3D1_0" to "Panel3D1_7".
inline constexpr char FieldPrefix[] = "Text";
inline constexpr char LabelPrefix[] = "Panel3D1_";

} // namespace NewCatalogNames
