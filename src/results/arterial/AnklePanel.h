#pragma once
#include "results/framework/Binding.h"

#include <QFrame>

#include <functional>

class QGridLayout;
class QPushButton;

namespace cardio::results::arterial {

// The indications and current symptoms of the ankle-brachial forms: check boxes
// chkIndications(0..10) and chkSymptoms(0..7), stored "X" when ticked in Indication1.. and
// Symptom1.., in two frames of a page.
QList<Binding> ankleChecks(const QString& page);

// What an index panel shows besides its boxes: its title, a picture between the body's right
// and left side (frames "Right" and "Left"), a note and the legend of grades, which one site
// does not show.
struct AnklePanelShape {
    QString title;
    std::function<QWidget*()> picture = {};
    QString note = {};
    QStringList legend = {};
    QString legendHiddenAt = {};   // the site without the legend (empty: every site shows it)
};

// The index panel picEval over the whole form, hidden until its opener shows it; "X" (cmdHide)
// and "&OK" (cmdOK) hide it again, and its values stay either way. Its boxes are the bindings
// placed on it (page picEval; frames Right, Left and any further frame below them).
class AnklePanel : public QFrame {
    Q_OBJECT
public:
    AnklePanel(QWidget* form, const AnklePanelShape& shape, const QList<Binding>& boxes);
    // The panel's binding, made with the shape; a box on it is placed {.page = kName, .frame = ...}.
    static Binding declare(const AnklePanelShape& shape);
    // A box of the panel in a row of a frame, storing the column its name carries after "txt".
    static Binding box(const QString& control, const QString& caption, const QString& frame, int row);
    static inline const QString kName = QStringLiteral("picEval");

    QPushButton *cmdHide, *cmdOK;
    // The button "&ABI Results" (cmdEvaluation1(0)) below the grid's rows, which shows the panel
    // over the form and is disabled while it shows.
    QPushButton* addOpener(QGridLayout* grid);

private:
    void showOver(bool shown, QPushButton* opener);
};

} // namespace cardio::results::arterial
