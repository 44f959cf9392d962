#pragma once
#include "results/framework/Binding.h"

#include <QFrame>

class QPushButton;

namespace cardio::results::arterial {

// The indications and current symptoms of the ankle-brachial forms: check boxes
// chkIndications(0..10) and chkSymptoms(0..7), stored "X" when ticked in Indication1.. and
// Symptom1.., in two frames of a page.
QList<Binding> ankleChecks(const QString& page);

// What an index panel shows: its title, the boxes of the body's right and left side (frames
// "Right" and "Left") and of any further frame below them, a picture between the sides, a
// note and the legend of grades (shown or not).
struct AnklePanelShape {
    QString title;
    QList<Binding> boxes;
    QWidget* picture = nullptr;
    QString note;
    QStringList legend;
    bool legendShown = true;
};

// The index panel picEval over the whole form, hidden until shown; "X" (cmdHide) and "&OK"
// (cmdOK) hide it again, and its values stay either way.
class AnklePanel : public QFrame {
    Q_OBJECT
public:
    AnklePanel(QWidget* form, const AnklePanelShape& shape);
    QPushButton *cmdHide, *cmdOK;
    // Covers the form, or hides; the button that shows the panel is disabled while it shows.
    void showOver(bool shown, QWidget* opener);
};

} // namespace cardio::results::arterial
