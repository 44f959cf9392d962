/*
 * Maintains the member exams of one package exam, sending each change to the database as soon as
 * its button is pressed. Looking up a package code fills the grid with that package's members, and
 * a second lookup finds an exam to add. Add and Delete share one stored procedure call and then
 * reload the grid, so the rows shown come from the database and not from local edits.
 */
#include "requests/packages/frmBuildPackage.h"

#include "platform/database/Connection.h"
#include "platform/suite/clscodesearch.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using cardio::ui::connectGuarded;
using cardio::ui::Icon;
using cardio::ui::Prompts;
using cardio::ui::newField;


frmBuildPackage::frmBuildPackage(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBuildPackage"));
    setWindowTitle(QStringLiteral("Result Cardio Package"));
    txtCode = newField(this, "txtCode", false);
    txtDescription = newField(this, "txtDescription", true);
    txtCode1 = newField(this, "txtCode1", false);
    txtDesc2 = newField(this, "txtDesc2", true);
    cardio::ui::TypedTextFilter::install(txtCode, true);
    cardio::ui::TypedTextFilter::install(txtCode1, true);
    cmdAdd = cardio::ui::newButton(QStringLiteral("cmdAdd"), QStringLiteral("&Add"));
    cmdDelete = cardio::ui::newButton(QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    cmdOk = cardio::ui::newButton(QStringLiteral("cmdOk"), QStringLiteral("&Ok"));
    grdList = new QTableWidget(0, 3, this);
    grdList->setObjectName(QStringLiteral("grdList"));
    grdList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdList->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdList->setSelectionMode(QAbstractItemView::SingleSelection);
    grdList->verticalHeader()->hide();
    // The grid needs headings before a package is chosen; after that, LoadPackageList sets them
    // again on every load.
    setHeadings();

    auto* package = new QGroupBox(QStringLiteral("Package Code"), this);
    auto* packageRow = new QFormLayout(package);
    auto* code = new QHBoxLayout;
    code->addWidget(txtCode);
    code->addWidget(txtDescription, 1);
    packageRow->addRow(QStringLiteral("Code"), code);
    auto* member = new QHBoxLayout;
    member->addWidget(txtCode1);
    member->addWidget(txtDesc2, 1);
    member->addWidget(cmdAdd);
    auto* items = new QGroupBox(QStringLiteral("Item List"), this);
    auto* itemsLayout = new QVBoxLayout(items);
    auto* memberForm = new QFormLayout;
    memberForm->addRow(QStringLiteral("Code"), member);
    itemsLayout->addLayout(memberForm);
    itemsLayout->addWidget(grdList, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdDelete);
    buttons->addWidget(cmdOk);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(package);
    layout->addWidget(items, 1);
    layout->addLayout(buttons);

    // Enter starts the lookup, and the lookup decides where the focus goes next, so the box is
    // declared as one that Enter does not leave.
    cardio::ui::declareEnter(txtCode, cardio::ui::EnterRule::StaysPut);
    connectGuarded(txtCode, &QLineEdit::returnPressed, this, [this] { Search_Package(txtCode->text()); });
    cardio::ui::declareEnter(txtCode1, cardio::ui::EnterRule::StaysPut);
    connectGuarded(txtCode1, &QLineEdit::returnPressed, this, [this] { Search_Exam(txtCode1->text()); });
    connectGuarded(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connectGuarded(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    // Ok only closes the window: there is nothing left to save, because adds and deletes are sent
    // when they are made.
    connectGuarded(cmdOk, &QPushButton::clicked, this, [this] { accept(); });
}

void frmBuildPackage::setHeadings()
{
    grdList->setHorizontalHeaderLabels({QStringLiteral("Package ID"), QStringLiteral("ExamID"), QStringLiteral("Description")});
    // The heading item exists only once the labels are set, so this has to follow the line above.
    grdList->horizontalHeaderItem(2)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QFontMetrics metrics(grdList->font());
    // Widths are counted in letters of the grid's font, so the description column has room for 67
    // letters X whatever the font size.
    const int characters[] = {11, 13, 67};
    for (int column = 0; column < 3; ++column)
        grdList->setColumnWidth(column, metrics.horizontalAdvance(QString(characters[column], QLatin1Char('X'))));
}

// The search ends in one of three ways. A hit fills both boxes and loads the members, a cancelled
// search leaves everything as it was, and a miss empties the boxes and tells the user.
void frmBuildPackage::Search_Package(const QString& code)
{
    gblCodeSearch->setSearchMode(true);
    if (gblCodeSearch->SearchListing(code, 17)) {
        txtCode->setText(gblCodeSearch->HSExamRecord().ResultCode);
        txtDescription->setText(gblCodeSearch->HSExamRecord().HSExam);
        // Loads by the code the search returned, which has just replaced whatever was typed in the
        // box.
        LoadPackageList(txtCode->text().trimmed());
        txtCode1->setFocus();
    } else if (!gblCodeSearch->Cancelled()) {
        txtCode->clear();
        txtDescription->clear();
        txtCode->setFocus();
        Prompts::show(QStringLiteral("Item Code does not exist."), QStringLiteral("Message"));
    }
}

// Uses the same search, with the same listing number, as the package lookup. Nothing is written
// here: a hit moves the focus to Add, which does the writing.
void frmBuildPackage::Search_Exam(const QString& code)
{
    gblCodeSearch->setSearchMode(true);
    if (gblCodeSearch->SearchListing(code, 17)) {
        txtCode1->setText(gblCodeSearch->HSExamRecord().ResultCode);
        txtDesc2->setText(gblCodeSearch->HSExamRecord().HSExam);
        cmdAdd->setFocus();
    } else if (!gblCodeSearch->Cancelled()) {
        txtCode1->clear();
        txtDesc2->clear();
        txtCode1->setFocus();
        Prompts::show(QStringLiteral("Item Code does not exist."), QStringLiteral("Message"));
    }
}

void frmBuildPackage::LoadPackageList(const QString& strPackageID)
{
    cardio::db::RecordSet members =
        cardio::userConnection().callProcedure(QStringLiteral("Cardio..sp_Hrt_LoadPackageList"), {strPackageID});
    // A package without members leaves the grid with no rows. Cells are copied by position, so the
    // procedure must return package, exam and description as its first three columns;
    // cmdDelete_Click reads the ids back from cells 0 and 1.
    grdList->setRowCount(members.rowCount());
    for (int row = 0; !members.eof(); members.moveNext(), ++row)
        for (int column = 0; column < 3; ++column)
            grdList->setItem(row, column, new QTableWidgetItem(members.text(column)));
    setHeadings();
}

void frmBuildPackage::AddRemove_Package(const QString& strPackageID, const QString& strExamID, const QString& strType)
{
    // The error ends here, after the message, so both callers go on to reload the grid and the
    // user sees what the database really holds.
    try {
        cardio::userConnection().callProcedure(QStringLiteral("Cardio..sp_Hrt_BuildPackageExams"),
                                               {strPackageID, strExamID, strType.toInt()});
    } catch (const std::exception& e) {
        Prompts::show(QString::fromUtf8(e.what()), QStringLiteral("Message"), Icon::Critical);
    }
}

void frmBuildPackage::cmdAdd_Click()
{
    AddRemove_Package(txtCode->text(), txtCode1->text(), QStringLiteral("0"));
    LoadPackageList(txtCode->text().trimmed());
    // Only the exam boxes are emptied. The package code stays, so several exams can be added to it
    // one after another.
    txtCode1->clear();
    txtDesc2->clear();
    txtCode1->setFocus();
}

void frmBuildPackage::cmdDelete_Click()
{
    const int row = grdList->currentRow();
    if (row < 0)
        return;   // no member chosen
    // Both ids come from the selected row and not from the code boxes, so the member removed is
    // the one shown, even if the package code was retyped after the load.
    AddRemove_Package(grdList->item(row, 0)->text(), grdList->item(row, 1)->text(), QStringLiteral("1"));
    LoadPackageList(txtCode->text().trimmed());
}
