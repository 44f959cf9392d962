/*
 * Shows the fixed text "No form available!" with one OK button that accepts the dialog;
 * registerResultWindows in Startup.cpp enters it in the registry under the name frmExit.
 */
#include "app/frmExit.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using cardio::ui::connectGuarded;

frmExit::frmExit(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmExit"));
    setWindowTitle(QStringLiteral("Message"));
    auto* text = new QLabel(QStringLiteral("No form available!"), this);
    text->setAlignment(Qt::AlignCenter);
    QPushButton* ok = cardio::ui::newButton(this, "cmdOK", QStringLiteral("OK"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // The dialog keeps the size its contents need; the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    cardio::ui::centreOnScreen(this);
    connectGuarded(ok, &QPushButton::clicked, this, [this] { accept(); });
}
