// SPDX-License-Identifier: GPL-3.0-or-later
#include "transcript_dialog.h"

#include <algorithm>

#include <QClipboard>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QListView>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QVBoxLayout>

#include "shown_text.h"
#include "transcript.h"
#include "transcript_model.h"
#include "user_prompt.h"

CTranscriptDlg::CTranscriptDlg(const Transcript& transcript, UserPrompt& prompt, QWidget* parent)
    : QDialog(parent), transcript_(transcript), prompt_(prompt) {
    setObjectName(QStringLiteral("TranscriptWindow"));
    setModal(false);
    model_ = new CTranscriptModel(transcript, this);
    view_ = new QListView(this);
    view_->setObjectName(QStringLiteral("TranscriptLines"));
    view_->setModel(model_);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Same height for every row: the view then lays out ten thousand rows without asking
    // each one for its size.
    view_->setUniformItemSizes(true);
    view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto* buttons = new QDialogButtonBox(this);
    copy_ = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
    save_ = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    // Enter in the list must not close the window.
    for (QPushButton* button : {copy_, save_, close})
        button->setAutoDefault(false);
    connect(copy_, &QPushButton::clicked, this, &CTranscriptDlg::Copy);
    connect(save_, &QPushButton::clicked, this, &CTranscriptDlg::SaveAsText);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);
    layout->addWidget(buttons);
    resize(760, 420);
    RetranslateUi();

    connect(&transcript_, &Transcript::linesAdded, this, &CTranscriptDlg::ShowNewLines);
}

CTranscriptDlg::~CTranscriptDlg() = default;

void CTranscriptDlg::changeEvent(QEvent* event) {
    // The lines are what went over the line and stay as they were said.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void CTranscriptDlg::RetranslateUi() {
    setWindowTitle(ShownText("CTranscriptDlg", kTitle));
    copy_->setText(tr("&Copy"));
    save_->setText(tr("&Save as text..."));
}

void CTranscriptDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Lines that came while the window was closed were not taken in.
    model_->Sync();
    view_->scrollToBottom();
}

void CTranscriptDlg::ShowNewLines() {
    // A closed window catches up when it is shown again.
    if (!isVisible())
        return;
    QScrollBar* bar = view_->verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    const int valueBefore = bar->value();
    const int removed = model_->Sync();
    if (atEnd) {
        view_->scrollToBottom();
    } else if (removed > 0 && view_->verticalScrollMode() == QAbstractItemView::ScrollPerItem) {
        // The oldest rows went: the lines being read stay where they are on screen.
        bar->setValue(std::max(0, valueBefore - removed));
    }
}

QString CTranscriptDlg::CopyText() const {
    QModelIndexList selected = view_->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return TranscriptText(transcript_.Lines());
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<TranscriptLine> lines;
    lines.reserve(static_cast<std::size_t>(selected.size()));
    for (const QModelIndex& index : selected)
        lines.push_back(model_->Line(index.row()));
    return TranscriptText(lines);
}

void CTranscriptDlg::Copy() {
    QGuiApplication::clipboard()->setText(CopyText());
}

void CTranscriptDlg::SaveAsText() {
    SaveFileRequest request;
    request.defaultSuffix = QStringLiteral("txt");
    request.initialName = QStringLiteral("transcript.txt");
    request.filter = tr("Text Files (*.txt);;All Files (*)");
    const QString path = prompt_.AskSaveFileName(request);
    if (path.isEmpty())
        return;
    // Written beside the target and put in its place only when complete: a failure halfway
    // leaves an existing file as it was.
    QSaveFile file(path);
    const QByteArray bytes = TranscriptText(transcript_.Lines()).toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        const QString why = file.errorString();
        file.cancelWriting();
        prompt_.ShowWarning(ShownText("CTranscriptDlg", kSaveFailed).arg(path, why));
    }
}
