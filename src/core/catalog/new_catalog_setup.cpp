/*
 * Judges the typed fields of a new catalog and carries out the outcome. The caller runs decide()
 * first, then passes the file name it returned to write(), or to declineCreate() when the player
 * says no. Nothing is kept between the calls, and decide() itself changes no file.
 */
#include "core/catalog/new_catalog_setup.h"

#include "core/catalog/catalog_name.h"
#include "core/catalog/catalog_file.h"
#include "core/files/fixed_text.h"
#include "core/files/game_folder.h"
#include "core/state/records.h"

NewCatalogSetup::Decision NewCatalogSetup::decide(const GameFolder &folder, const Fields &fields)
{
    // The step starts as Refused, so each early return below is a refusal with only its message
    // set; the first failing check decides which one the player sees.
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
        decision.message = refusedTextMessage(QStringLiteral("catalog name"), title, QStringLiteral("a catalog"));
        return decision;
    }
    for (const QString &name : fields.names) {
        if (!fitsLatin1(name)) {
            const QString category = trimBlanks(name);
            decision.message =
                refusedTextMessage(QStringLiteral("category name"), category, QStringLiteral("a catalog"));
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

    // The checked name is looked up, not the typed one: "words.txt" asks about WORDS.CAT. An empty
    // file counts as missing, as it has no phrases to keep.
    const GameFolder::Entry existing = folder.stat(check.fileName);
    const bool missingOrEmpty = existing.kind == GameFolder::EntryKind::Missing
                                || (existing.kind == GameFolder::EntryKind::Regular && existing.size == 0);
    decision.step = missingOrEmpty ? Step::AskCreate : Step::Write;
    return decision;
}

void NewCatalogSetup::declineCreate(const GameFolder &folder, const QString &fileName)
{
    // The size is read afresh, so a file that has gained content since decide() is kept.
    const GameFolder::Entry existing = folder.stat(fileName);
    if (existing.kind == GameFolder::EntryKind::Regular && existing.size == 0)
        passOver(folder.remove(fileName), QuietFailure::EmptyFileLeft);
}

FileResult NewCatalogSetup::write(const GameFolder &folder, const QString &fileName, const Fields &fields)
{
    return CatalogFile::writeHeader(folder, fileName, fields.title, fields.names);
}
