/*
 * Keeps the make-up of packages: one page lists the packages, the other edits the lines of one
 * package in a grid. A package is loaded by Search_Package, which fills the boxes and then the
 * grid through Load_PackageItems. On a new line the department comes first, because
 * Validate_DeptCode stores the location that decides which search the item code gets. Each search
 * writes item, description and quantity into the current row, and priceLines then brings the
 * amounts and the grand total up to date. cmdSave_Click replaces the stored lines of the package
 * with those in the grid. The searches share gblCodeSearch, so each sets it up again before use.
 */
#include "requests/packages/frmAddPackage.h"
#include "platform/hospitaldb/HospitalDatabases.h"

#include "controls/ctlGrid.h"
#include "login/RecordGrid.h"
#include "platform/database/Connection.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/suite/clsDrug.h"
#include "platform/suite/clsListDrugs.h"
#include "platform/suite/clscodesearch.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "requests/ChargeGridRules.h"
#include "requests/clsRevenueCode.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using cardio::ui::connectGuarded;
using cardio::ui::Icon;
using cardio::ui::Prompts;
using cardio::ui::twips;
using cardio::ui::newField;

namespace {

// Where the composition grid keeps a line's cells; it has no Type column.
const cardio::requests::ChargeColumns kLineColumns{frmAddPackage::ColDept, frmAddPackage::ColItem, frmAddPackage::ColDescription, -1,
                                                  frmAddPackage::ColQuantity, frmAddPackage::ColUnitCost, frmAddPackage::ColAmount};

double numberOf(const QString& text)
{
    return text.trimmed().isEmpty() ? 0.0 : text.trimmed().toDouble();
}

// "#####.00": two decimals, no grouping, nothing before the point below 1.
QString priceText(double value)
{
    // For example 12.5 gives "12.50", 0.5 gives ".50", 0 gives ".00" and -0.5 gives "-.50". In the
    // negative case the zero is the second character, so the sign stays.
    QString text = QString::number(value, 'f', 2);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

QString properCase(const QString& text)
{
    // Everything is lowered first, then the first letter of each word is raised. Double spaces
    // yield empty words, which are skipped but joined again, so the spacing is unchanged.
    QStringList words = text.toLower().split(QLatin1Char(' '));
    for (QString& word : words)
        if (!word.isEmpty())
            word[0] = word[0].toUpper();
    return words.join(QLatin1Char(' '));
}

void itemNotFound()
{
    // A search the user cancelled is not reported as a missing item. gblCodeSearch must exist when
    // this is called.
    if (!gblCodeSearch->Cancelled())
        Prompts::show(QStringLiteral("Item Code does not exist."), QStringLiteral("Message"));
}

} // namespace

// Only builds the two pages and connects them; the package list and the empty grid come with
// Form_Load.
frmAddPackage::frmAddPackage(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAddPackage"));
    setWindowTitle(QStringLiteral("Add/Edit Package"));
    auto* heading = new QLabel(QStringLiteral("Cardiovascular Packages"), this);
    tabPackage = new QTabWidget(this);
    tabPackage->setObjectName(QStringLiteral("tabPackage"));

    auto* listPage = new QWidget(tabPackage);
    txtPackageID = newField(listPage, "txtPackageID", false);
    txtPackage = newField(listPage, "txtPackage", false);
    txtPackage->setReadOnly(true);
    // Made without a parent: the page takes these buttons over when the layout holding them
    // becomes part of the page's own.
    cmdSearch = cardio::ui::newButton(QStringLiteral("cmdSearch"), QStringLiteral("..."));
    cmdAdd = cardio::ui::newButton(QStringLiteral("cmdAdd"), QStringLiteral("&Add"));
    cmdEdit = cardio::ui::newButton(QStringLiteral("cmdEdit"), QStringLiteral("&Edit"));
    grdPackages = new QTableWidget(listPage);
    grdPackages->setObjectName(QStringLiteral("grdPackages"));
    grdPackages->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPackages->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPackages->verticalHeader()->hide();
    auto* code = new QHBoxLayout;
    code->addWidget(new QLabel(QStringLiteral(" Code "), listPage));
    code->addWidget(txtPackageID);
    code->addWidget(cmdSearch);
    code->addWidget(txtPackage, 1);
    code->addWidget(cmdAdd);
    code->addWidget(cmdEdit);
    auto* listFrame = new QGroupBox(QStringLiteral("List of Packages"), listPage);
    (new QVBoxLayout(listFrame))->addWidget(grdPackages);
    auto* listLayout = new QVBoxLayout(listPage);
    listLayout->addLayout(code);
    listLayout->addWidget(listFrame, 1);
    tabPackage->addTab(listPage, QStringLiteral("&List if Packages"));

    auto* editPage = new QWidget(tabPackage);
    txtPCode = newField(editPage, "txtPCode", false);
    // The limit follows the length given for the PackageID column instead of a number fixed here.
    // QLineEdit applies it to text set by code as well, so it also holds for a code put in by
    // Search_Package.
    txtPCode->setMaxLength(cardio::hospitaldb::columnLength(QStringLiteral("Cardio..tbHrtPackageList"), QStringLiteral("PackageID")));
    txtPDesc = newField(editPage, "txtPDesc", false);
    txtPackageAmount = newField(editPage, "txtPackageAmount", false);
    txtGross = newField(editPage, "txtGross", false);
    txtGross->setReadOnly(true);
    grdInput = new ctlGrid(editPage);
    grdInput->setObjectName(QStringLiteral("grdInput"));
    cmdSave = cardio::ui::newButton(QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdCancel = cardio::ui::newButton(QStringLiteral("cmdCancel"), QStringLiteral("Cance&l"));
    cmdClear = cardio::ui::newButton(QStringLiteral("cmdClear"), QStringLiteral("Clea&r"));
    auto* header = new QFormLayout;
    header->addRow(QStringLiteral(" Package Code "), txtPCode);
    header->addRow(QString(), txtPDesc);
    header->addRow(QStringLiteral(" Package Amount"), txtPackageAmount);
    auto* editButtons = new QHBoxLayout;
    editButtons->addWidget(new QLabel(QStringLiteral(" GRAND TOTAL : "), editPage));
    editButtons->addWidget(txtGross);
    editButtons->addStretch(1);
    for (QPushButton* b : {cmdSave, cmdCancel, cmdClear})
        editButtons->addWidget(b);
    auto* editLayout = new QVBoxLayout(editPage);
    editLayout->addLayout(header);
    editLayout->addWidget(grdInput, 1);
    editLayout->addLayout(editButtons);
    tabPackage->addTab(editPage, QStringLiteral("&Add/ Edit Package"));

    cmdClose = cardio::ui::newButton(QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(tabPackage, 1);
    layout->addWidget(cmdClose, 0, Qt::AlignRight);

    connectGuarded(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connectGuarded(cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    connectGuarded(cmdSearch, &QPushButton::clicked, this, [this] { Search_Package(txtPackageID->text()); });
    // A single click only copies the code (column 1) and the name (column 2) to the boxes above
    // the list; the package itself is not loaded yet.
    connectGuarded(grdPackages, &QTableWidget::cellClicked, this, [this](int row, int) {
        txtPackage->setText(cardio::ui::cellText(grdPackages, row, 2));
        txtPackageID->setText(cardio::ui::cellText(grdPackages, row, 1));
    });
    // Qt reports the first click of a double click as cellClicked, so the code box already holds
    // this row's package when cmdEdit_Click reads it.
    connectGuarded(grdPackages, &QTableWidget::cellDoubleClicked, this, [this] { cmdEdit_Click(); });
    connectGuarded(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { reject(); });
    // The key arrives by reference but is handed on by value, so the grid gets it back unchanged.
    connectGuarded(grdInput, &ctlGrid::GridKey, this, [this](int& keyCode) { grdInput_GridKey(keyCode); });
    connectGuarded(grdInput, &ctlGrid::LookupRequest, this, [this] {
        if (grdInput->CurrentCol() == ColItem) {
            Search_Exam(grdInput->CurrentText());
            cmdSave->setEnabled(true);
            priceLines();
        }
    });
    // Code, name and amount start read-only; Clear_PackageEntry, which the Add button runs, opens
    // them for typing.
    setHeaderLocked(true);
}

void frmAddPackage::setHeaderLocked(bool locked)
{
    for (QLineEdit* box : {txtPCode, txtPDesc, txtPackageAmount})
        box->setReadOnly(locked);
}

void frmAddPackage::Form_Load()
{
    Load_PackageList();
    Initialize_TableInput();
}

void frmAddPackage::Format_PackageList()
{
    // clear() removes cells and headings but keeps the size of the table, so the rows have to be
    // taken away separately.
    grdPackages->clear();
    grdPackages->setRowCount(0);
}

void frmAddPackage::Load_PackageList()
{
    cardio::db::RecordSet packages =
        cardio::userConnection().callProcedure(QStringLiteral("CARDIO..spHrt_ListPackages"), {QStringLiteral("HK")});
    // The old list goes only after the procedure has answered; if the call throws, the list on
    // screen stays.
    Format_PackageList();
    // A fixed column 0, then the code, the name and the amount; further fields stay hidden.
    cardio::ui::bindGrid(grdPackages, packages, true);
    cardio::ui::setColumnWidths(grdPackages, {200, 1500, 4500, 1500, 0, 0, 0, 0, 0});
}

void frmAddPackage::Initialize_TableInput()
{
    // Two rows: the headings in row 0 and one empty line to type in.
    ReInitialize_TableInput(2);
}

// Sets the composition grid up from nothing. The row count includes the heading row, so a caller
// with n lines to show asks for n + 1.
void frmAddPackage::ReInitialize_TableInput(int intRows)
{
    grdInput->setLinkedButton(cmdSave);
    grdInput->setColCount(9);
    grdInput->setRowCount(intRows);
    grdInput->Rebuild();
    // Row 0 is left out because the captions are written there below. Blanking the others keeps
    // lines of the package shown before from standing under the new one.
    for (int row = 1; row < grdInput->Rows(); ++row)
        for (int column = 0; column < 9; ++column)
            grdInput->SetCellText(row, column, QString());
    grdInput->SetColumnWidths({100, 900, 900, 2500, 1000, 800, 1000, 0, 0});
    const std::pair<int, const char*> captions[] = {{ColDept, "Dept Code"}, {ColItem, "Item Code"}, {ColDescription, "Description"},
                                                    {ColQuantity, "Quantity"}, {ColUnitCost, "Unit Cost"}, {ColAmount, "Amount"},
                                                    {ColLocation, "LocationID"}, {ColInvCode, "InvCode"}};
    for (const auto& [column, caption] : captions)
        grdInput->SetCellText(0, column, QString::fromLatin1(caption));
    grdInput->SetColumnEditor(1, ColDept, 3, QString());
    grdInput->SetColumnEditor(1, ColItem, 3, QString());
    // These cells are filled by the look-ups or by pricing. Location and inventory code are not
    // for the user, but they are saved with the line, and the location also steers the item
    // search.
    for (int column : {ColDescription, ColAmount, ColLocation, ColInvCode})
        grdInput->LockColumn(column);
    for (int column : {ColUnitCost, ColQuantity})
        grdInput->SetColumnStyle(column, 4);
    grdInput->setCurrentRow(1);
    grdInput->setCurrentCol(ColDept);
}

void frmAddPackage::Search_Package(const QString& code)
{
    if (!gblCodeSearch)
        return;
    gblCodeSearch->setSearchMode(true);
    gblCodeSearch->setOtherSectionID(QStringLiteral("HK"));
    // A search that finds nothing or is cancelled leaves the package on screen untouched.
    if (!gblCodeSearch->SearchListing(code, 21))
        return;
    const OtherRevenueRow& package = gblCodeSearch->OtherRevenueRecord();
    // Both pages get the code and the name. The code box of the list page must be set before
    // Load_PackageItems, which reads the package to load from it.
    txtPackageID->setText(package.ResultCode);
    txtPCode->setText(package.ResultCode);
    txtPackage->setText(package.OtherRevenue);
    txtPDesc->setText(package.OtherRevenue);
    txtPackageAmount->setText(QString::number(package.RateA));
    Load_PackageItems();
}

void frmAddPackage::Load_PackageItems()
{
    cardio::db::RecordSet items =
        cardio::userConnection().callProcedure(QStringLiteral("CARDIO..spHrt_ShowPackageList"), {txtPackageID->text().trimmed()});
    // A package without lines still gets one empty row to type in.
    if (items.isEmpty()) {
        Initialize_TableInput();
        return;
    }
    // Three items make four rows: the headings in row 0 and the lines in rows 1 to 3.
    ReInitialize_TableInput(items.rowCount() + 1);
    const std::pair<int, const char*> fields[] = {{ColDept, "RevenueId"}, {ColItem, "itemid"},     {ColDescription, "itemdesc"},
                                                  {ColQuantity, "Quantity"}, {ColUnitCost, "price"}, {ColAmount, "Amount"},
                                                  {ColLocation, "LocationID"}, {ColInvCode, "invcode"}};
    // The pairs above tie each grid column to its result field by name, so the order of the fields
    // in the result does not matter.
    for (int row = 1; !items.eof(); items.moveNext(), ++row)
        for (const auto& [column, field] : fields)
            grdInput->SetCellText(row, column, items.text(QString::fromLatin1(field)));
    // Has to follow the filling of the cells, since amounts and total are worked out from the text
    // in the grid.
    priceLines();
    grdInput->setCurrentRow(grdInput->Rows() - 1);
    grdInput->setCurrentCol(ColDept);
}

void frmAddPackage::Clear_PackageEntry()
{
    for (QLineEdit* box : {txtPCode, txtPDesc, txtPackageAmount})
        box->clear();
    setHeaderLocked(false);
    Format_PackageList();
    txtPCode->setFocus();
}

void frmAddPackage::cmdAdd_Click()
{
    Clear_PackageEntry();
    cmdAdd->setEnabled(false);
    cmdEdit->setEnabled(true);
}

void frmAddPackage::cmdEdit_Click()
{
    // The package is loaded before the page changes. The page changes even if the search found
    // nothing.
    Search_Package(txtPackageID->text());
    tabPackage->setCurrentIndex(1);
    cmdAdd->setEnabled(false);
}

// Fills the current line with an exam at its RateA and a quantity of 1. The amount is not set
// here: the caller has to run priceLines afterwards.
void frmAddPackage::Search_Exam(const QString& code)
{
    gblCodeSearch->setSearchMode(true);
    if (!gblCodeSearch->SearchListing(code, 17))
        return itemNotFound();
    // A reference into the shared search object, so its fields are copied to the grid before
    // another search is made.
    const HSExamRow& exam = gblCodeSearch->HSExamRecord();
    const int row = grdInput->CurrentRow();
    grdInput->SetCellText(row, ColItem, exam.ResultCode);
    grdInput->SetCellText(row, ColDescription, exam.HSExam);
    grdInput->SetCellText(row, ColQuantity, QStringLiteral("1"));
    grdInput->SetCellText(row, ColUnitCost, priceText(exam.RateA));
}

void frmAddPackage::Search_OtherRevenue(const QString& code)
{
    const int row = grdInput->CurrentRow();
    gblCodeSearch->setSearchMode(true);
    // The section is the department of this line. It must be set for each search, because
    // Search_Package puts "HK" into the same object.
    gblCodeSearch->setOtherSectionID(grdInput->CellText(row, ColDept));
    if (!gblCodeSearch->SearchListing(code, 21))
        return itemNotFound();
    const OtherRevenueRow& item = gblCodeSearch->OtherRevenueRecord();
    grdInput->SetCellText(row, ColItem, item.ResultCode);
    grdInput->SetCellText(row, ColDescription, item.OtherRevenue);
    grdInput->SetCellText(row, ColQuantity, QStringLiteral("1"));
    grdInput->SetCellText(row, ColUnitCost, priceText(item.RateA));
}

void frmAddPackage::Search_Doctor()
{
    const int row = grdInput->CurrentRow();
    gblCodeSearch->setSearchMode(true);
    // The doctor search starts from empty text, so whatever was typed in the item cell is not
    // used.
    if (!gblCodeSearch->SearchListing(QString(), 1))
        return itemNotFound();
    const DoctorRow& doctor = gblCodeSearch->DoctorRecord();
    grdInput->SetCellText(row, ColItem, doctor.ResultCode);
    grdInput->SetCellText(row, ColDescription, doctor.LastName + QStringLiteral(", ") + doctor.FirstName + QLatin1Char(' ')
                                                   + doctor.MiddleName);
    grdInput->SetCellText(row, ColQuantity, QStringLiteral("1"));
    grdInput->SetCellText(row, ColDept, grdInput->CellText(row, ColDept).trimmed());
    // No price comes with a doctor, so the unit cost is left to be typed. When the search was
    // started by Enter, grdInput_GridKey then moves the cursor on to Quantity.
    grdInput->setCurrentCol(ColUnitCost);
}

bool frmAddPackage::Search_Drug(const QString& criteria, const QString& location)
{
    const int row = grdInput->CurrentRow();
    QString code = criteria;
    bool numeric = false;
    // Only the success of the conversion counts. A whole number such as "1024" is taken as the
    // item code itself; other text, blank included, opens the drug list to choose from.
    criteria.trimmed().toLongLong(&numeric);
    if (!numeric && gblDrugList) {
        // On a line whose department was just entered, the description still holds the revenue
        // name from Validate_DeptCode, and that heads the list.
        gblDrugList->setListTitle(properCase(grdInput->CellText(row, ColDescription)));
        gblDrugList->setDrugsORCSR(false);
        code = gblDrugList->ShowList(criteria, true, location);
    }
    // The code is looked up at the line's location, whether typed or chosen. SearchDrug also loads
    // the record from which name and price are read below, so it has to come first; on failure the
    // line stays as it was.
    if (!gblDrug || !gblDrug->Drug().SearchDrug(code, location)) {
        Prompts::show(QStringLiteral("Item not found on file."), QString(), Icon::Information);
        return false;
    }
    const QString price = QString::number(gblDrug->Drug().Invent().SellingPriceout, 'f', 2);
    grdInput->SetCellText(row, ColItem, code);
    grdInput->SetCellText(row, ColDescription, gblDrug->Drug().DrugName());
    grdInput->SetCellText(row, ColUnitCost, price);
    grdInput->SetCellText(row, ColQuantity, QStringLiteral("1"));
    return true;
}

// Checks a typed department and fills the line from its revenue record. The location written here
// matters later: if it is not blank, the item code is searched among drugs, otherwise by
// department. An unknown code changes nothing and gives false.
bool frmAddPackage::Validate_DeptCode(const QString& deptCode)
{
    clsRevenueCode revenue;
    if (!revenue.ValidateRevenue(deptCode))
        return false;
    const int row = grdInput->CurrentRow();
    grdInput->SetCellText(row, ColDept, revenue.RevenueId());
    grdInput->SetCellText(row, ColDescription, revenue.Revenue());
    grdInput->SetCellText(row, ColInvCode, revenue.InventoryCode());
    grdInput->SetCellText(row, ColLocation, revenue.LocationID());
    return true;
}

// Item and department must both match: the same item code under another department is no
// duplicate. With five rows, 0 to 4, rows 1 to 3 are compared and row 4 is the entry row.
bool frmAddPackage::isDuplicateItem(const QString& code, const QString& deptCode) const
{
    // Every other row counts, except the entry row at the bottom; the row being entered
    // never counts against itself.
    for (int row = 1; row <= grdInput->Rows() - 2; ++row)
        if (row != grdInput->CurrentRow() && grdInput->CellText(row, ColItem) == code && grdInput->CellText(row, ColDept) == deptCode)
            return true;
    return false;
}

void frmAddPackage::priceLines()
{
    // The full name is needed, as a plain priceLines would mean this method itself. The total
    // comes second because it adds up the amounts set here.
    cardio::requests::priceLines(*grdInput, {}, kLineColumns);
    computeGrandTotal();
}

void frmAddPackage::computeGrandTotal()
{
    // Adds from row 1, past the headings, to the last row. Amounts of 100.00 and 50.50 show as
    // "150.50".
    txtGross->setText(QString::number(grdInput->ColumnSum(ColAmount, 1, grdInput->Rows() - 1), 'f', 2));
}

void frmAddPackage::grdInput_GridKey(int keyCode)
{
    // 13 is the Enter key; other keys need no handling here.
    if (keyCode != 13)
        return;
    // Row and column are noted first because the searches can move the cursor, while the checks
    // below still mean the cell where Enter was pressed.
    const int row = grdInput->CurrentRow();
    const int column = grdInput->CurrentCol();
    if (column == ColItem && gblCodeSearch) {
        const QString dept = grdInput->CellText(row, ColDept);
        // The location is tested before the department, so a line with a location goes to the drug
        // search whatever its department is. Of the rest, "MD" gets the doctor search, the
        // window's own revenue code the exam search, and any other department the other-revenue
        // search.
        if (!grdInput->CellText(row, ColLocation).trimmed().isEmpty())
            Search_Drug(grdInput->CellText(row, ColItem), grdInput->CellText(row, ColLocation));
        else if (dept != gblRevenueID && dept != QLatin1String("MD"))
            Search_OtherRevenue(grdInput->CurrentText());
        else if (dept == QLatin1String("MD")) {
            Search_Doctor();
            grdInput->setCurrentCol(ColQuantity);
        } else
            Search_Exam(grdInput->CurrentText());
        // Checked after the search, because the search may have replaced the typed text by the
        // code it found. A duplicate loses only its item code; with that cell blank, cmdSave_Click
        // passes over the line.
        if (isDuplicateItem(grdInput->CellText(row, ColItem), grdInput->CellText(row, ColDept))) {
            Prompts::show(QStringLiteral("You have already entered that item."), QStringLiteral("Message"), Icon::Information);
            grdInput->SetCellText(row, ColItem, QString());
            grdInput->setCurrentCol(ColDept);
        }
        cmdSave->setEnabled(true);
    } else if (column == ColDept) {
        // A valid department has no item or price yet, so there is nothing to price. An invalid
        // one goes on to the pricing below.
        if (Validate_DeptCode(grdInput->CellText(row, ColDept)))
            return;
    } else if (column == ColUnitCost || column == ColQuantity) {
        grdInput->setCurrentCol(column);
    }
    priceLines();
}

void frmAddPackage::cmdSave_Click()
{
    cardio::db::Connection& c = cardio::userConnection();
    const QString package = txtPCode->text().trimmed();
    try {
        // Deleting and saving belong to one transaction, so that the old lines are not given up
        // unless all the new ones are stored.
        cardio::db::Transaction transaction(c);
        // The old lines go first; a line taken out of the grid thereby disappears from the
        // package, and a changed one is not stored twice.
        c.callProcedure(QStringLiteral("CARDIO..spHrt_DeletePackage"), {package});
        // Runs through the last row as well, since it may hold a finished line. A line without a
        // department or an item, such as the empty entry row, is passed over.
        for (int row = 1; row <= grdInput->Rows() - 1; ++row) {
            if (grdInput->CellText(row, ColDept).trimmed().isEmpty() || grdInput->CellText(row, ColItem).trimmed().isEmpty())
                continue;
            // The values go by position. Blank number cells are saved as 0, and the employee code
            // is empty when no current user is set.
            c.callProcedure(QStringLiteral("CARDIO..spHrt_SavePackage"),
                            {package, grdInput->CellText(row, ColDept), grdInput->CellText(row, ColItem),
                             grdInput->CellText(row, ColDescription), numberOf(grdInput->CellText(row, ColQuantity)),
                             numberOf(grdInput->CellText(row, ColUnitCost)), numberOf(grdInput->CellText(row, ColAmount)),
                             grdInput->CellText(row, ColLocation), grdInput->CellText(row, ColInvCode),
                             gblCurrentUser ? gblCurrentUser->EmployeeCode() : QString()});
        }
        // Reached only when each line was saved; an exception from one of the calls skips it.
        transaction.commit();
    } catch (const std::exception& e) {
        Prompts::show(QString::fromUtf8(e.what()), QStringLiteral("Warning"), Icon::Critical);
        // Leaves before the message of success below. The grid keeps its lines, so the user can
        // try again.
        return;
    }
    Prompts::show(QStringLiteral("Package Successfully Saved."), QString(), Icon::Information);
}
