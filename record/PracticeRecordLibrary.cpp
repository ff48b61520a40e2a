// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry point of libpelorin-record.so.
#include "PracticeRecordLibrary.h"

#include "PracticeRecordWindow.h"
#include "PracticeRecorder.h"

#include <QObject>

#include <memory>

namespace pelorin {

namespace {

class LoadedPracticeRecord : public PracticeRecord {
public:
    explicit LoadedPracticeRecord(std::function<QString()> folder)
        : recorder_(std::move(folder))
    {
    }

    ~LoadedPracticeRecord() override
    {
        // The window reads through the recorder: it goes first.
        delete window_;
    }

    PracticeListener &listener() override { return recorder_; }
    void setPaused(bool paused) override { recorder_.setPaused(paused); }
    void keyPressed(int qtKey, Qt::KeyboardModifiers modifiers, int keyCode) override
    {
        recorder_.keyPressed(qtKey, modifiers, keyCode);
    }
    void setFolderLeftBehind(std::function<QString()> folder) override
    {
        recorder_.setFolderLeftBehind(std::move(folder));
    }
    void close() override { recorder_.close(); }
    void openWindow(QWidget *mainWindow) override { window(mainWindow).open(); }
    PracticeRecorder &recorder() override { return recorder_; }

    void setPlayer(qint64 playerId) override { recorder_.setPlayer(playerId); }
    bool readPlayers(std::vector<PlayerRecord> *players) override { return recorder_.readPlayers(players); }
    bool addPlayer(const QString &name, qint64 *id) override { return recorder_.addPlayer(name, id); }
    bool renamePlayer(qint64 id, const QString &name) override { return recorder_.renamePlayer(id, name); }
    bool setPlayerPractice(qint64 id, const PlayerPractice &practice) override
    {
        return recorder_.setPlayerPractice(id, practice);
    }
    bool readPlayerShare(qint64 id, PlayerShare *share) override { return recorder_.readPlayerShare(id, share); }
    bool removePlayer(qint64 id) override { return recorder_.removePlayer(id); }

    void readPracticeHistory(qint64 playerId, HistoryRead done) override
    {
        // Back to this thread through an object that outlives the
        // recorder's thread: a reply still on its way when the record goes
        // is dropped with it.
        QObject *replies = &replies_;
        recorder_.readPracticeHistoryLater(playerId, [replies, done = std::move(done)](bool ok, const PracticeHistory &history) {
            std::optional<PracticeHistory> read;
            if (ok)
                read = history;
            QMetaObject::invokeMethod(replies, [done, read = std::move(read)] { done(read); }, Qt::QueuedConnection);
        });
    }

    PracticeRecordWindow &window(QWidget *mainWindow) override
    {
        if (!window_)
            window_ = new PracticeRecordWindow(mainWindow, recorder_);
        return *window_;
    }

private:
    // Made before the recorder and so gone after its thread has stopped.
    QObject replies_;
    PracticeRecorder recorder_;
    PracticeRecordWindow *window_ = nullptr;
};

} // namespace

} // namespace pelorin

extern "C" __attribute__((visibility("default"))) pelorin::PracticeRecord *
pelorinMakePracticeRecord(std::function<QString()> folder)
{
    return new pelorin::LoadedPracticeRecord(std::move(folder));
}
