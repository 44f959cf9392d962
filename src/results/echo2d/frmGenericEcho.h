#pragma once
#include "results/framework/ResultForm.h"

class QGroupBox;
class ctlFlexGrid;

namespace cardio::results {

// The echo format chooser: the request's header and the formats of one format group; the
// chosen format opens the result form that its letter and the site select.
class frmGenericEcho : public ResultForm {
    Q_OBJECT
    Q_PROPERTY(QString GroupCode MEMBER m_groupCode)
public:
    explicit frmGenericEcho(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    QGroupBox* picCoded;
    ctlFlexGrid* grdCoded;
    QPushButton *cmdSelectCoded, *cmdCancelCoded, *cmdResultFormat, *cmdRequesting;
    QLineEdit *txtRequestingID, *txtRequesting;

    // Lists the formats of the group in the grid.
    void Show_FormTypes();
    // Opens the result form of the format on the grid's current row.
    void cmdSelectCoded_Click();
    void cmdResultFormat_Click();

protected:
    void loaded() override;
    bool filterEvent(QObject* watched, QEvent* event) override;

private:
    void buildFormats();
    void buildRequesting();

    QString m_groupCode;
    QString m_letter;
};

} // namespace cardio::results
