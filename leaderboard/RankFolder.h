#pragma once

#include <QString>

// Where the leaderboard file lives, decided once when the program starts.
namespace RankFolder {

// "pomelund" in the user's data folder ($XDG_DATA_HOME, else ~/.local/share), whatever the program file is
// called; empty when the system names no data folder.
QString perUser();
// Whether programFolder is where an installation put the program: the desktop entry installed with it is at
// ../share/applications.
bool isInstalled(const QString &programFolder);
// programFolder, when the program is not installed there and only the user running it can change it and may
// write it: then nobody else can put a link or a FIFO where the leaderboard is. Else perUser, created if need
// be; programFolder without one.
QString choose(const QString &programFolder, const QString &perUser);

} // namespace RankFolder
