#pragma once

#include <QString>

#include <vector>

// Choose Pictures' choice without its window: which strip the player has
// put into the previews, which file is selected, which quibbets OK changes
// and what PictureFile becomes.
class PictureChoice
{
public:
    // `missCount` quibbets have popped this round: they stay empty.
    explicit PictureChoice(int missCount);

    // The previews now show the strip of `fileName`, or the built-in strip.
    void fileLoaded(const QString &fileName);
    void defaultChosen();

    // Whether OK hands a strip to the main window for later rounds: only
    // when one was put into the previews.
    bool stripChosen() const { return m_stripChosen; }
    // The file whose strip the previews show; empty for none or the built-in.
    QString shownFile() const { return m_shownFile; }

    // The quibbets OK gives the previews' pictures: those not popped yet.
    std::vector<int> quibbetsToChange() const;

    // The file selected in the list when OK was pressed; empty for none.
    void select(const QString &fileName) { m_selected = fileName; }
    // PictureFile after OK: the selected file's name without its folder.
    QString pictureFile() const { return pictureFile(m_selected); }

    // PictureFile after OK: the name of the file selected in the list,
    // without its folder, whatever strip was put in last; empty when none
    // is selected.
    static QString pictureFile(const QString &selected);

private:
    int m_missCount;
    bool m_stripChosen = false;
    QString m_shownFile;
    QString m_selected;
};
