// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_controls.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QColor>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "colored_group_box.h"

CColoredGroupBox* MakeGroupBox(int id, const QString& title, QWidget* parent) {
    auto* group = new CColoredGroupBox(title, parent);
    group->setObjectName(QStringLiteral("group%1").arg(id));
    group->SetCaptionColor(QColor(0, 79, 121));
    group->SetBackgroundColor(QColor(222, 226, 232));
    return group;
}

QLineEdit* MakeValueEdit(int id, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("edit%1").arg(id));
    const QFontMetrics metrics(edit->font());
    // Eight zeros in the entry's current font plus 12 pixels for frame and margins; the width is
    // fixed here and does not follow a later font change.
    edit->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("00000000")) + 12);
    return edit;
}

QCheckBox* MakeCheckBox(int id, QLabel* label, QWidget* parent) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(QStringLiteral("check%1").arg(id));
    // The box has no text of its own, so the label must already carry its caption: it is copied
    // once, and a later change of the label does not reach it.
    box->setAccessibleName(label->text());
    label->setBuddy(box);
    return box;
}

QPushButton* MakePushButton(int id, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QStringLiteral("button%1").arg(id));
    // Inside a QDialog a push button is an auto-default button unless this is switched off, and
    // Enter could then press it.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QLabel* MakeLabel(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

void SetCaption(QLabel* label, const QString& text) {
    label->setText(text);
    if (auto* box = qobject_cast<QCheckBox*>(label->buddy()))
        box->setAccessibleName(text);
}

FileNameRow AddFileNameRow(QBoxLayout* rows, int editId, int browseId, QWidget* parent) {
    auto* row = new QHBoxLayout;
    QLabel* label = MakeLabel(QString(), parent);
    row->addWidget(label);
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("edit%1").arg(editId));
    edit->setReadOnly(true);
    row->addWidget(edit, 1);
    QPushButton* browse = MakePushButton(browseId, QStringLiteral("..."), parent);
    browse->setFixedWidth(browse->fontMetrics().horizontalAdvance(browse->text()) + 24);
    row->addWidget(browse);
    rows->addLayout(row);
    return {label, edit, browse};
}

void RetranslateFileNameRow(const FileNameRow& row) {
    row.label->setText(QCoreApplication::translate("FileNameRow", "File Name:"));
}
