#pragma once
#include "results/echo2d/frmAdd2DEcho.h"

namespace cardio::results {

// The combined adult and pediatric echo result of the sites KELNU and FEWZ: the adult page has
// 58 measurement boxes (59 at FEWZ), the technologist and the interpretation; the header shows
// the date performed. "Verify/Save" saves with the current user as the verifier.
class frmAdd2DEchoBroke : public frmAdd2DEcho {
    Q_OBJECT
public:
    explicit frmAdd2DEchoBroke(QWidget* parent = nullptr);

    QPushButton* cmdCoded;
    void cmdPrintSave_Click() override;
    // The additional information of the request: "0" after a save, "1" before a print.
    void Save_HeartAdditionalInfo(cardio::db::Connection& c, const QString& strRNum, const QString& intType);

protected:
    const RecordDeclaration& adultDeclaration() const override;
    void echoLoaded(const ResultRecord& shown, bool pediaRow, bool adultShown) override;
    void saveBeside(cardio::db::Connection& c) override;
    void printShown() override;

private:
    int adultBoxes() const;
    void openReport();
};

} // namespace cardio::results
