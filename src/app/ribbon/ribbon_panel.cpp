#include "ribbon_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

CRibbonPanel::CRibbonPanel(const QString& caption, QWidget* parent)
    : QFrame(parent), m_caption(caption) {
    setObjectName(QStringLiteral("RibbonPanel ") + caption);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(2);

    m_buttons = new QHBoxLayout;
    m_buttons->setSpacing(2);
    column->addLayout(m_buttons, 1);

    auto* label = new QLabel(caption, this);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    // A caption is a label of the group, not a control: keep it small and quiet.
    QFont font = label->font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    label->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(label);
}

void CRibbonPanel::AddButton(int commandId, QToolButton* button) {
    button->setParent(this);
    m_buttons->addWidget(button, 0, Qt::AlignTop);
    m_commandIds.append(commandId);
}
