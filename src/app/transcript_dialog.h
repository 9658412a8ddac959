// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class CTranscriptModel;
class QListView;
class QPushButton;
class Transcript;
class UserPrompt;

// The "Transcript" window: what went between the program and the monitor (and between
// scripts and the instrument server), the newest line at the bottom. Non-modal; it follows
// the end unless the user has scrolled up to read. "Copy" puts the selected lines (all when
// none is selected) on the clipboard, "Save as text..." writes every line kept to a file.
class CTranscriptDlg : public QDialog {
    Q_OBJECT
public:
    static inline const QString kTitle =
        QStringLiteral(QT_TRANSLATE_NOOP("CTranscriptDlg", "Transcript"));
    // %1 the path, %2 why.
    static inline const QString kSaveFailed = QStringLiteral(QT_TRANSLATE_NOOP(
        "CTranscriptDlg",
        "The transcript could not be saved to %1 (%2). It is still in the Transcript window: "
        "choose another place."));

    CTranscriptDlg(const Transcript& transcript, UserPrompt& prompt, QWidget* parent = nullptr);
    ~CTranscriptDlg() override;

    QListView* LineView() const { return view_; }
    QPushButton* CopyButton() const { return copy_; }
    QPushButton* SaveButton() const { return save_; }

    // The selected lines, or every line when none is selected, as plain text.
    QString CopyText() const;
    void Copy();
    // Asks for a file and writes every line to it; a failure is said, and nothing is lost.
    void SaveAsText();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
    // Takes the new lines into the view, keeping the end in sight if it was.
    void ShowNewLines();

    const Transcript& transcript_;
    UserPrompt& prompt_;
    CTranscriptModel* model_ = nullptr;
    QListView* view_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* save_ = nullptr;
};
