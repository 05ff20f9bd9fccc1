#pragma once

// The object names of the phrase list editor's controls, which tests and
// outside tools find them by.
namespace PhraseEditorNames {

inline constexpr char Dialog[] = "New_Word";
inline constexpr char CatalogList[] = "List2";
inline constexpr char CategoryList[] = "List3";
inline constexpr char PhraseList[] = "List1";
inline constexpr char PhraseFrame[] = "Frame4";
inline constexpr char TextEntry[] = "Text1";
inline constexpr char AddButton[] = "Command1";
inline constexpr char UpdateButton[] = "Command3";
inline constexpr char DeleteButton[] = "Command4";
inline constexpr char PrintButton[] = "Command6";
inline constexpr char CatalogsButton[] = "Command7";
inline constexpr char ExitButton[] = "Command2";

} // namespace PhraseEditorNames
