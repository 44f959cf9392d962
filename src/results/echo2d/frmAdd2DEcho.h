#pragma once
#include "results/echo2d/SiteEchoForm.h"

class QTabWidget;

namespace cardio::results {

// The combined adult and pediatric echo result: the pediatric page (anatomic and physiological
// grids) and the adult page (measurements, Doppler grid, diagnosis and interpretation). The
// outer page that is current chooses the record a save writes and a print shows.
class frmAdd2DEcho : public echo2d::SiteEchoForm {
    Q_OBJECT
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)
public:
    explicit frmAdd2DEcho(QWidget* parent = nullptr);

    QTabWidget *sstbMain, *sstbPedia, *sstbResults;
    // The loaded record's type: "Adult", the pediatric row's echotype, or empty.
    QString echoType() const { return m_echoType; }

protected:
    // The outer page control's tab captions, the adult page's inner pages, and the outer tab
    // that a new result cannot choose.
    struct Pages {
        QString pediaTab, adultTab;
        QStringList adultPages;
        int lockedAtOpening;
    };
    frmAdd2DEcho(const ResultFormProfile& profile, const Pages& pages, QWidget* parent);

    void loaded() override;
    void printShown() override;
    // The adult page's typed heart rate, which its procedure has no place for, kept in its row.
    void saveBeside(cardio::db::Connection& c) override;
    const RecordDeclaration& examDeclaration() const override;
    virtual const RecordDeclaration& adultDeclaration() const;
    // After the saved rows were shown: the record shown, whether the request has a pediatric
    // row and whether the adult row is the one shown.
    virtual void echoLoaded(const ResultRecord&, bool, bool) {}
    bool adultPage() const;
    void lockTab(int index);

private:
    void buildPages(const Pages& pages);
    void LoadEchoResult();

    QString m_echoType;
    int m_lockedAtOpening;
};

} // namespace cardio::results
