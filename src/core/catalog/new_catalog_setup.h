#pragma once

#include "core/catalog/catalog_file.h"
#include "core/files/file_result.h"

#include <QCoreApplication>
#include <QString>

#include <array>

class GameFolder;

// "Set up new file" without its window: the rule that decides what "&OK"
// does with the typed fields, and the header write that follows.
class NewCatalogSetup
{
    Q_DECLARE_TR_FUNCTIONS(NewCatalogSetup)

public:
    struct Fields
    {
        QString title;
        std::array<QString, CatalogFile::CategoryCount> names;
        QString fileName;  // as typed
    };

    enum class Step {
        Refused,    // told `message`; the dialog stays open as it is
        AskCreate,  // no catalog of that name yet: ask before making one
        Write,      // an existing catalog: its header is rewritten, its phrases kept
    };
    struct Decision
    {
        Step step = Step::Refused;
        QString message;     // the refusal, when refused
        QString correction;  // shown first when the extension was corrected
        QString fileName;    // the catalog's file name ("MY_WORDS.CAT")
    };

    // Every field must hold more than blanks; the title and the names must
    // hold no character beyond one byte; the file name must pass the check
    // of catalog names. A missing or empty file asks before it is created.
    static Decision decide(const GameFolder &folder, const Fields &fields);

    // The answer No to the question: an empty file of that name goes, so no
    // new file is left behind.
    static void declineCreate(const GameFolder &folder, const QString &fileName);

    // Records 1 to 7 from the trimmed title and names; later records stay.
    static FileResult write(const GameFolder &folder, const QString &fileName, const Fields &fields);
};
