/*
 * Lets the user pick an echo format for a request and then gives way to the matching result form.
 * Once the request is loaded, the formats of the group code are listed in a grid; choosing a row
 * turns its form type and the site into a window name, and the request's identifiers are passed to
 * the form created for it. The group code has to be set before loading, since the list is read at
 * that point. The requesting physician can be found by button or by Enter in the code box, and
 * both ways show the name in the same format.
 */
#include "results/echo2d/frmGenericEcho.h"
#include "controls/ctlFlexGrid.h"
#include "platform/suite/clscodesearch.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "records/ResultForms.h"
#include "results/echo2d/EchoFormats.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using cardio::ui::Prompts;

namespace cardio::results {

const ResultFormProfile& frmGenericEcho::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral(" ");
        // The chooser reads the request's result log row and writes nothing.
        p.exam.table = QStringLiteral("Cardio..tbHrtLogBook");
        p.requestSource = RequestSource::LogBookRecord;
        p.cardioFellow = true;
        p.hiddenHeaderRows = {header::ExamName};
        p.doctorSearchByName = true;
        p.doctorPicked = NameFormat::DrLastCommaFirst;
        p.doctorCodeEntered = NameFormat::DrFirstLast;
        p.readerCodeEntered = NameFormat::DrLastCommaFirst;
        // txtRequestingID has to stay first in this list, because buildRequesting() takes the
        // front binding as the physician's code box. The control name also serves as the column
        // name, so renaming one here renames both.
        for (const auto& [control, caption] : QList<QPair<QString, QString>>{{"txtRequestingID", "Requesting Physician"},
                                                                            {"txtWeight", "Weight"},
                                                                            {"txtHeight", "Height"},
                                                                            {"txtBP", "BP"},
                                                                            {"txtFileNum", "File #"},
                                                                            {"txtTapeNum", "Tape #"},
                                                                            {"txtOccupation", "Occupation"},
                                                                            {"txtPhoneNum", "Phone #"}})
            p.bindings << Binding::box(control, caption, control, Codec::AsTyped, {header::Page});
        p.commands.print = {Step::Save, Step::Print, Step::Close};
        p.commandRow.technicianShown = false;
        p.checksResultDate = true;
        return p;
    }();
    return profile;
}

// The base constructor must have made the header controls and the command row before the two build
// methods run, since both attach to widgets that already exist.
frmGenericEcho::frmGenericEcho(QWidget* parent) : ResultForm(declaration(), parent)
{
    // Hidden but left in the layout: buildFormats() uses its position to place the format panel.
    tabResult->hide();
    cmdSave->hide();
    cmdPrint->hide();
    buildRequesting();
    buildFormats();
}

void frmGenericEcho::buildRequesting()
{
    // The requesting physician's code box is the first header binding; its row takes the
    // lookup button and the name box.
    txtRequestingID = control<QLineEdit>(declaration().bindings.front());
    txtRequesting = new QLineEdit;
    txtRequesting->setObjectName(QStringLiteral("txtRequesting"));
    cmdRequesting = cardio::ui::newButton(QStringLiteral("cmdRequesting"), QStringLiteral("..."));
    // Adding the button and the name box to this row gives them a parent, so they are destroyed
    // with the form although they were created without one.
    QLayout* row = txtRequestingID->parentWidget()->layout();
    row->addWidget(cmdRequesting);
    row->addWidget(txtRequesting);
    // The search starts from whatever code is typed at the moment of the click, and the two boxes
    // receive the pick.
    onSignal(cmdRequesting, &QPushButton::clicked,
            [this] { pickDoctor(txtRequestingID, txtRequesting, NameFormat::DrLastCommaFirst, txtRequestingID->text()); });
    txtRequestingID->installEventFilter(this);
}

void frmGenericEcho::buildFormats()
{
    picCoded = new QGroupBox;
    picCoded->setObjectName(QStringLiteral("picCoded"));
    auto* panel = new QVBoxLayout(picCoded);
    grdCoded = new ctlFlexGrid;
    grdCoded->setObjectName(QStringLiteral("grdCoded"));
    // Column 0 gets no text; the form type stands in column 1, where cmdSelectCoded_Click() reads
    // it, and the description in column 2.
    grdCoded->setCols(3);
    for (int c = 0; c < 3; ++c)
        grdCoded->setColAlignment(c, 4);
    panel->addWidget(grdCoded);
    auto* buttons = new QHBoxLayout;
    cmdSelectCoded = cardio::ui::newButton(QStringLiteral("cmdSelectCoded"), QString());
    cmdCancelCoded = cardio::ui::newButton(QStringLiteral("cmdCancelCoded"), QString());
    buttons->addWidget(cmdSelectCoded);
    buttons->addWidget(cmdCancelCoded);
    panel->addLayout(buttons);
    // The cast is unchecked, so the form's outer layout has to remain a QVBoxLayout. The panel
    // goes in just before the hidden tab widget, with stretch 1 so that it takes the free height.
    auto* top = static_cast<QVBoxLayout*>(layout());
    top->insertWidget(top->indexOf(tabResult), picCoded, 1);
    cmdResultFormat = cardio::ui::newButton(QStringLiteral("cmdResultFormat"), QString());
    addToCommandRow(cmdResultFormat, txtTechnician);
    // Stays hidden until loaded() has the group code to fill it with.
    picCoded->hide();

    onSignal(cmdSelectCoded, &QPushButton::clicked, [this] { cmdSelectCoded_Click(); });
    onSignal(grdCoded, &ctlFlexGrid::DblClick, [this] { cmdSelectCoded_Click(); });
    // Cancel closes the whole chooser, not just the panel.
    onSignal(cmdCancelCoded, &QPushButton::clicked, [this] { reject(); });
    onSignal(cmdResultFormat, &QPushButton::clicked, [this] { cmdResultFormat_Click(); });
}

void frmGenericEcho::loaded()
{
    // A new result has no saved record to show, and the caption is then made from the examination
    // name.
    if (!ShowRecord())
        captionWithExamName();
    picCoded->show();
    Show_FormTypes();
}

void frmGenericEcho::cmdResultFormat_Click()
{
    picCoded->show();
    Show_FormTypes();
}

void frmGenericEcho::Show_FormTypes()
{
    // Reads the list afresh on each call, so the format button also picks up changes made since
    // the form was opened.
    const cardio::db::RecordSet formats = cardio::results::echo2d::groupFormats(cardio::sharedConnection(), m_groupCode);
    // One row more than there are formats, for the headings: three formats make four rows, and
    // format r stands in grid row r + 1.
    grdCoded->setRows(formats.rowCount() + 1);
    grdCoded->setTextMatrix(0, 1, QStringLiteral("Form Type"));
    grdCoded->setTextMatrix(0, 2, QStringLiteral("Description"));
    if (formats.rowCount() <= 0) {
        Prompts::show(QStringLiteral("Sorry no data found."), QString());
        // Both callers show the panel before the list is read, so an empty group has to hide it
        // again.
        picCoded->hide();
        return;
    }
    for (int r = 0; r < formats.rowCount(); ++r) {
        grdCoded->setTextMatrix(r + 1, 1, formats.valueAt(r, QStringLiteral("FormType")).toString());
        grdCoded->setTextMatrix(r + 1, 2, formats.valueAt(r, QStringLiteral("Description")).toString());
    }
    // Puts the current row on the first format, so that Select without a click on the grid does
    // not read the heading row.
    grdCoded->setRow(1);
}

void frmGenericEcho::cmdSelectCoded_Click()
{
    m_letter = grdCoded->TextMatrix(grdCoded->Row(), 1);
    const QString window = cardio::results::echo2d::echoFormatWindow(m_letter, gblClientName);
    // The chooser stays open after the message, and another format can be picked.
    if (window.isEmpty()) {
        Prompts::show(QStringLiteral("Sorry format not available."), QString());
        return;
    }
    ResultFormOpening opening;
    opening.ShowRecord = ShowRecord();
    opening.PatHospNum = property("PatHospNum").toString();
    opening.PatIdNum = property("PatIdNum").toString();
    opening.PatRequestNum = PatRequestNum();
    // The new form gets the chooser's parent, not the chooser, which is about to close. The
    // unique_ptr destroys the form when this method ends, after exec() has returned.
    std::unique_ptr<QDialog> form = ResultForms::create(window, opening, parentWidget());
    // Has to be set before exec(), which does not return until the result form is closed.
    form->setProperty("FormType", m_letter);
    // Hides the chooser first, so the two dialogs are not on the screen together.
    accept();
    form->exec();
}

bool frmGenericEcho::filterEvent(QObject* watched, QEvent* event)
{
    if (watched == txtRequestingID && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main Enter key and Key_Enter the one on the keypad.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            gblCodeSearch->setSearchMode(true);
            // A match replaces the typed text with the doctor's own code and moves the focus on;
            // without a match, both boxes and the focus stay as they are.
            if (gblCodeSearch->SearchListing(txtRequestingID->text(), clscodesearch::Doctor)) {
                txtRequesting->setText(doctorName(gblCodeSearch->DoctorRecord(), NameFormat::DrLastCommaFirst));
                txtRequestingID->setText(gblCodeSearch->DoctorRecord().ResultCode);
                focusNextChild();
            }
            // The key is consumed whether or not a doctor was found, so Enter in this box does not
            // go on to press the dialog's default button.
            return true;
        }
    }
    // Other events go to the base class, whose own filtering would otherwise stop working for this
    // form.
    return ResultForm::filterEvent(watched, event);
}

} // namespace cardio::results
