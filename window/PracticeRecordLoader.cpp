// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeRecordLoader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QMessageBox>
#include <QWidget>

#include <dlfcn.h>

namespace pelorin {

namespace {

// Names the library's file. Both the logged warning and openWindow's message box use this text, so
// they say the same thing.
QString notRecorded()
{
    return QCoreApplication::translate("pelorin::PracticeRecordLoader",
                                       "练习记录用不了：游戏缺少它的一个文件（%1）。游戏照常可以玩，只是不记录。"
                                       "重新安装游戏可以解决。")
        .arg(QString::fromLatin1(practiceRecordLibraryName));
}

// Already loaded (the tests link it); beside an installed game; where it was
// built.
void *openLibrary()
{
    // RTLD_NOLOAD returns a handle only when the library is already in the process, and loads
    // nothing otherwise.
    if (void *loaded = dlopen(practiceRecordLibraryName, RTLD_NOW | RTLD_NOLOAD))
        return loaded;
    const QString installed = QCoreApplication::applicationDirPath()
        + QStringLiteral("/" PELORIN_RECORD_LIBRARY_RELATIVE "/") + QLatin1String(practiceRecordLibraryName);
    // RTLD_LOCAL keeps the library's symbols out of global lookup, so the entry point is reached
    // only through dlsym.
    if (void *library = dlopen(QFile::encodeName(installed).constData(), RTLD_NOW | RTLD_LOCAL))
        return library;
    // The last place tried; nullptr when every path fails.
    return dlopen(PELORIN_RECORD_LIBRARY_BUILT, RTLD_NOW | RTLD_LOCAL);
}

} // namespace

PracticeRecordLoader::PracticeRecordLoader(std::function<QString()> folder)
    : folder_(std::move(folder))
{
}

// The library stays loaded for the program's life: its code may still be
// running on the recorder's thread until the record is gone.
PracticeRecordLoader::~PracticeRecordLoader() = default;

PracticeRecord *PracticeRecordLoader::record()
{
    // Loading is tried once only: after a failure tried_ stays set and later calls return nullptr,
    // so the warning is logged once; after close() nothing is loaded.
    if (record_ || tried_ || closed_)
        return record_.get();
    tried_ = true;
    void *library = openLibrary();
    auto make = library ? reinterpret_cast<MakePracticeRecord>(dlsym(library, makePracticeRecordName)) : nullptr;
    if (!make) {
        // dlerror() reports the latest failure, whether from dlopen or from dlsym.
        qWarning().noquote() << notRecorded() << dlerror();
        return nullptr;
    }
    // Hands the new record the state stored while it was unloaded, so values set before loading
    // are not lost.
    record_.reset(make(folder_));
    record_->setPaused(paused_);
    record_->setPlayer(playerId_, classroomPlayer_);
    // An empty function is not passed on.
    if (folderLeftBehind_)
        record_->setFolderLeftBehind(folderLeftBehind_);
    return record_.get();
}

void PracticeRecordLoader::gameStarted(int mode)
{
    // Of the events, only a game's start loads the library; events arriving while nothing is
    // loaded are dropped.
    if (PracticeRecord *loaded = record())
        loaded->listener().gameStarted(mode);
}

void PracticeRecordLoader::gameAbandoned()
{
    if (record_)
        record_->listener().gameAbandoned();
}

void PracticeRecordLoader::planeLaunched(const std::string &question, const std::string &answer)
{
    if (record_)
        record_->listener().planeLaunched(question, answer);
}

void PracticeRecordLoader::rightAnswer(std::int32_t score)
{
    if (record_)
        record_->listener().rightAnswer(score);
}

void PracticeRecordLoader::wrongKey(const std::string &typed)
{
    if (record_)
        record_->listener().wrongKey(typed);
}

void PracticeRecordLoader::planeCrashed(int house)
{
    if (record_)
        record_->listener().planeCrashed(house);
}

void PracticeRecordLoader::gameOver(std::int32_t score)
{
    if (record_)
        record_->listener().gameOver(score);
}

void PracticeRecordLoader::setPaused(bool paused)
{
    // Kept even when nothing is loaded, so record() can hand it over later.
    paused_ = paused;
    if (record_)
        record_->setPaused(paused);
}

void PracticeRecordLoader::setPlayer(qint64 playerId, const QString &classroomPlayer)
{
    playerId_ = playerId;
    classroomPlayer_ = classroomPlayer;
    if (record_)
        record_->setPlayer(playerId, classroomPlayer);
}

void PracticeRecordLoader::keyPressed(int qtKey, Qt::KeyboardModifiers modifiers, int keyCode)
{
    if (record_)
        record_->keyPressed(qtKey, modifiers, keyCode);
}

void PracticeRecordLoader::setFolderLeftBehind(std::function<QString()> folder)
{
    // One copy stays here for a later load; the argument itself is moved into a record that is
    // already loaded.
    folderLeftBehind_ = folder;
    if (record_)
        record_->setFolderLeftBehind(std::move(folder));
}

void PracticeRecordLoader::close()
{
    // Set before closing the record, so record() will not load the library after this.
    closed_ = true;
    if (record_)
        record_->close();
}

void PracticeRecordLoader::openWindow(QWidget *mainWindow)
{
    // Loads the library on demand; when that fails the player sees the same text in a warning box.
    if (PracticeRecord *loaded = record())
        loaded->openWindow(mainWindow);
    else
        QMessageBox::warning(mainWindow, QCoreApplication::translate("pelorin::PracticeRecordLoader", "练习记录"), notRecorded());
}

} // namespace pelorin
