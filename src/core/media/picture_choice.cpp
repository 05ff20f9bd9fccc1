/*
 * Tracks which strip the previews show and works out which quibbets may still change.
 */
#include "core/media/picture_choice.h"

#include "core/state/game_state.h"

#include <QFileInfo>

#include <algorithm>

PictureChoice::PictureChoice(int missCount) : m_missCount(std::clamp(missCount, 0, QuibbetCount)) {}

void PictureChoice::fileLoaded(const QString &fileName)
{
    m_stripChosen = true;
    m_shownFile = fileName;
}

void PictureChoice::defaultChosen()
{
    m_stripChosen = true;
    m_shownFile.clear();
}

std::vector<int> PictureChoice::quibbetsToChange() const
{
    std::vector<int> quibbets;
    // Popped quibbets hold the lowest indices: a miss count of 2 lists 2 to QuibbetCount - 1, a
    // full count none.
    for (int k = m_missCount; k < QuibbetCount; ++k)
        quibbets.push_back(k);
    return quibbets;
}

QString PictureChoice::pictureFile(const QString &selected)
{
    return selected.isEmpty() ? QString() : QFileInfo(selected).fileName();
}
