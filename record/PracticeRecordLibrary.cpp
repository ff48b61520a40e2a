// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry point of libpelorin-record.so.
#include "PracticeRecordLibrary.h"

#include "PracticeRecordWindow.h"
#include "PracticeRecorder.h"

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
    void readPracticeHistoryLater(std::function<void(const RecordedPlane &plane)> each,
                                  std::function<void(bool read, bool kept)> done) override
    {
        recorder_.readHistoryLater(std::move(each), std::move(done));
    }
    PracticeRecorder &recorder() override { return recorder_; }

    PracticeRecordWindow &window(QWidget *mainWindow) override
    {
        if (!window_)
            window_ = new PracticeRecordWindow(mainWindow, recorder_);
        return *window_;
    }

private:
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
