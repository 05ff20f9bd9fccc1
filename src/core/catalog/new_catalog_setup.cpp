#include "core/catalog/new_catalog_setup.h"

#include "core/catalog/catalog_name.h"
#include "core/catalog/catalog_file.h"
#include "core/files/fixed_text.h"
#include "core/files/two_lines.h"
#include "core/files/game_folder.h"
#include "core/state/records.h"


namespace {

// The two lines every field that stores text refuses with: the first names
// the field and its text, the second the characters to leave out.
QString refusal(const QString &firstLine, const QString &text)
{
    //: %1 lists the characters to leave out, a blank between them.
    return twoLines(firstLine, QCoreApplication::translate("NewCatalogSetup", "Please type it without %1.")
                                   .arg(charactersBeyondOneByte(text).join(u' ')));
}

} // namespace

NewCatalogSetup::Decision NewCatalogSetup::decide(const GameFolder &folder, const Fields &fields)
{
    Decision decision;
    bool anyEmpty = trimBlanks(fields.title).isEmpty() || trimBlanks(fields.fileName).isEmpty();
    for (const QString &name : fields.names)
        anyEmpty = anyEmpty || trimBlanks(name).isEmpty();
    if (anyEmpty) {
        decision.message = tr("All fields must have an entry");
        return decision;
    }
    if (!fitsLatin1(fields.title)) {
        const QString title = trimBlanks(fields.title);
        //: %1 is the catalog's name as typed.
        decision.message = refusal(tr("The catalog name \"%1\" holds characters a catalog cannot keep.").arg(title), title);
        return decision;
    }
    for (const QString &name : fields.names) {
        if (!fitsLatin1(name)) {
            const QString category = trimBlanks(name);
            //: %1 is the category's name as typed.
            decision.message =
                refusal(tr("The category name \"%1\" holds characters a catalog cannot keep.").arg(category), category);
            return decision;
        }
    }
    const CatalogName::FileNameCheck check = CatalogName::checkFileName(fields.fileName);
    if (check.verdict == CatalogName::Verdict::Invalid) {
        decision.message = tr("Filename is not valid");
        return decision;
    }
    if (check.verdict == CatalogName::Verdict::Corrected)
        decision.correction = CatalogName::correctedMessage(check.fileName);
    decision.fileName = check.fileName;

    const GameFolder::Entry existing = folder.stat(check.fileName);
    const bool missingOrEmpty = existing.kind == GameFolder::EntryKind::Missing
                                || (existing.kind == GameFolder::EntryKind::Regular && existing.size == 0);
    decision.step = missingOrEmpty ? Step::AskCreate : Step::Write;
    return decision;
}

void NewCatalogSetup::declineCreate(const GameFolder &folder, const QString &fileName)
{
    const GameFolder::Entry existing = folder.stat(fileName);
    if (existing.kind == GameFolder::EntryKind::Regular && existing.size == 0)
        passOver(folder.remove(fileName), QuietFailure::EmptyFileLeft);
}

FileResult NewCatalogSetup::write(const GameFolder &folder, const QString &fileName, const Fields &fields)
{
    return CatalogFile::writeHeader(folder, fileName, fields.title, fields.names);
}
