// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry point of libpelorin-record.so.
#include "PracticeRecordLibrary.h"

#include "PracticeDatabase.h"
#include "PracticeRecordWindow.h"
#include "PracticeRecorder.h"
#include "classroom/ClassroomReader.h"
#include "classroom/ClassroomSender.h"

#include <QObject>

#include <memory>

namespace pelorin {

namespace {

// Implements PracticeRecord by passing most calls to one PracticeRecorder. It adds the window,
// made on first use, and the classroom sender and reader, which exist only after startClassroom.
class LoadedPracticeRecord : public PracticeRecord {
public:
    // folder_ is declared before recorder_, so it copies folder before the recorder's initializer
    // moves it; reordering the fields would leave folder_ empty.
    explicit LoadedPracticeRecord(std::function<QString()> folder)
        : folder_(folder)
        , recorder_(std::move(folder))
    {
    }

    ~LoadedPracticeRecord() override
    {
        // The window reads through the recorder: it goes first.
        delete window_;
        // The classroom objects are stopped explicitly. The remaining members are then destroyed
        // in reverse order: the recorder before replies_.
        stopClassroom();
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
    void close() override
    {
        // What the game being played left is written first; what the sender
        // has not sent waits on disk for the next start.
        recorder_.close();
        stopClassroom();
    }
    void openWindow(QWidget *mainWindow) override { window(mainWindow).open(); }
    PracticeRecorder &recorder() override { return recorder_; }

    void setPlayer(qint64 playerId, const QString &classroomPlayer) override
    {
        recorder_.setPlayer(playerId, classroomPlayer);
    }
    bool readPlayers(std::vector<PlayerRecord> *players) override { return recorder_.readPlayers(players); }
    bool addPlayer(const QString &name, qint64 *id) override { return recorder_.addPlayer(name, id); }
    bool renamePlayer(qint64 id, const QString &name) override { return recorder_.renamePlayer(id, name); }
    bool setPlayerPractice(qint64 id, const PlayerPractice &practice) override
    {
        return recorder_.setPlayerPractice(id, practice);
    }
    bool readPlayerShare(qint64 id, PlayerShare *share) override { return recorder_.readPlayerShare(id, share); }
    bool removePlayer(qint64 id) override { return recorder_.removePlayer(id); }

    bool keepsGames() override
    {
        const PracticeStoreStatus status = recorder_.status();
        // True only when the store finished opening as Ready and no write has failed.
        return status.opening == PracticeStoreStatus::Opening::Ready && !status.writeFailed;
    }

    void startClassroom(const ClassroomConnection &server, std::function<void(int)> waitingChanged) override
    {
        // A second call while a sender exists is ignored. Closing resets the sender, so a later
        // call makes new ones.
        if (sender_)
            return;
        // The sender and the reader both work on the same database file in the record's folder.
        const QString file = PracticeDatabase::fileIn(folder_());
        sender_ = std::make_unique<ClassroomSender>(server, file);
        reader_ = std::make_unique<ClassroomReader>(server, file);
        if (waitingChanged)
            QObject::connect(sender_.get(), &ClassroomSender::waitingChanged, &replies_, std::move(waitingChanged));
        ClassroomSender *sender = sender_.get();
        recorder_.setPlaneKeptForServer([sender] { sender->planeKept(); });
        sender_->start();
    }

    void readClass(ClassRead done) override
    {
        // Without a classroom, done is called at once with no list and an empty problem.
        if (!reader_) {
            done(std::nullopt, QString());
            return;
        }
        // Each ClassPlayer becomes a ClassChild with the same id and name. On failure, done gets
        // no list along with the reader's problem text.
        reader_->readClass([done = std::move(done)](std::optional<std::vector<ClassPlayer>> players, QString problem) {
            std::optional<std::vector<ClassChild>> children;
            if (players) {
                children.emplace();
                for (const ClassPlayer &each : *players)
                    children->push_back({each.id, each.name});
            }
            done(std::move(children), problem);
        });
    }

    void readPracticeHistory(qint64 playerId, HistoryRead done) override
    {
        // The server is asked only for the current player, and only when that player has a
        // classroom id. Every other player's history is read locally.
        const QString child = playerId == recorder_.player() ? recorder_.classroomPlayer() : QString();
        if (reader_ && !child.isEmpty()) {
            readClassHistory(playerId, child, std::move(done));
            return;
        }
        readLocalHistory(playerId, std::move(done));
    }

private:
    // The server's history; the computer's own when the server cannot be read.
    void readClassHistory(qint64 playerId, const QString &child, HistoryRead done)
    {
        // The recorder writes what it holds first: the planes just played
        // are then among those waiting.
        recorder_.waitForWrites();
        reader_->readHistory(child, [this, playerId, done = std::move(done)](std::optional<PracticeHistory> history,
                                                                             QString problem) {
            // When the server fails, the local history is read instead and carries the server's
            // problem text. If that read fails too, done gets nothing.
            if (history) {
                done(std::move(history));
                return;
            }
            readLocalHistory(playerId, [done, problem](std::optional<PracticeHistory> local) {
                if (local)
                    local->classroomProblem = problem;
                done(std::move(local));
            });
        });
    }

    void stopClassroom()
    {
        // The reader goes first; the sender is stopped before it is freed.
        reader_.reset();
        if (sender_)
            sender_->stop();
        sender_.reset();
    }

public:
    void readLocalHistory(qint64 playerId, HistoryRead done)
    {
        // Back to this thread through an object that outlives the
        // recorder's thread: a reply still on its way when the record goes
        // is dropped with it.
        QObject *replies = &replies_;
        // A failed read becomes an empty optional. The history is copied into the posted lambda,
        // because the reference handed in is not kept.
        recorder_.readPracticeHistoryLater(playerId, [replies, done = std::move(done)](bool ok, const PracticeHistory &history) {
            std::optional<PracticeHistory> read;
            if (ok)
                read = history;
            QMetaObject::invokeMethod(replies, [done, read = std::move(read)] { done(read); }, Qt::QueuedConnection);
        });
    }

    PracticeRecordWindow &window(QWidget *mainWindow) override
    {
        // The window is made once, with the first mainWindow as its parent; the mainWindow of
        // later calls is ignored.
        if (!window_)
            window_ = new PracticeRecordWindow(mainWindow, recorder_);
        return *window_;
    }

private:
    std::function<QString()> folder_;
    // Made before the recorder and so gone after its thread has stopped.
    QObject replies_;
    PracticeRecorder recorder_;
    std::unique_ptr<ClassroomSender> sender_;
    std::unique_ptr<ClassroomReader> reader_;
    PracticeRecordWindow *window_ = nullptr;
};

} // namespace

} // namespace pelorin

// extern "C" keeps the symbol unmangled, so it matches makePracticeRecordName; default visibility
// exports it from the library. The caller owns the returned record.
extern "C" __attribute__((visibility("default"))) pelorin::PracticeRecord *
pelorinMakePracticeRecord(std::function<QString()> folder)
{
    return new pelorin::LoadedPracticeRecord(std::move(folder));
}
