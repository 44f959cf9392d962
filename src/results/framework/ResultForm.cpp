// A result form: its header, its bound pages and its commands put together.
#include "results/framework/ResultForm.h"
#include "platform/suite/clscodesearch.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace cardio::results {

QString doctorName(const DoctorRow& d, NameFormat format)
{
    switch (format) {
    case NameFormat::LastCommaFirst: return d.LastName + QStringLiteral(",") + d.FirstName + QStringLiteral(" ") + d.MiddleName;
    case NameFormat::LastCommaBlankFirst: return d.LastName + QStringLiteral(", ") + d.FirstName + QStringLiteral(" ") + d.MiddleName;
    case NameFormat::FirstLast: return d.FirstName + QStringLiteral(" ") + d.LastName;
    case NameFormat::DrLastCommaFirst: return QStringLiteral("DR. ") + doctorName(d, NameFormat::LastCommaFirst);
    case NameFormat::DrFirstLast: return QStringLiteral("DR. ") + d.FirstName + QStringLiteral(" ") + d.LastName;
    case NameFormat::DrFirstMiddleLast:
        return QStringLiteral("DR. ") + d.FirstName + QStringLiteral(" ") + d.MiddleName + QStringLiteral(" ") + d.LastName;
    case NameFormat::DrLastCommaBlankFirstOnly: return QStringLiteral("DR. ") + d.LastName + QStringLiteral(", ") + d.FirstName;
    case NameFormat::DrLastCommaBlankFirst: return QStringLiteral("DR. ") + doctorName(d, NameFormat::LastCommaBlankFirst);
    }
    return {};
}

ResultForm::ResultForm(const ResultFormProfile& profile, QWidget* parent)
    : QDialog(parent), m_exam(profile.exam), m_profile(profile)
{
    setWindowTitle(profile.caption);
    auto* layout = new QVBoxLayout(this);
    buildHeader();
    tabResult = new QTabWidget;
    tabResult->setObjectName(QStringLiteral("tabResult"));
    layout->addWidget(tabResult, 1);
    QList<Binding> onPages;
    for (const Binding& b : profile.bindings)
        if (b.place.page != header::Page)
            onPages << b;
    createControls(onPages, this, tabResult);
    buildCommands();

    connect(cmdDoctor, &QPushButton::clicked, this, &ResultForm::cmdDoctor_Click);
    connect(cmdReader, &QPushButton::clicked, this, &ResultForm::cmdReader_Click);
    connect(cmdReader1, &QPushButton::clicked, this, &ResultForm::cmdReader1_Click);
    connect(txtResultDate, &QDateTimeEdit::editingFinished, this, &ResultForm::txtResultDate_Validate);
    // An unknown zip code keeps the focus in a box the user can correct; a read-only box lets it go.
    connect(txtZipCode, &QLineEdit::editingFinished, this, [this] {
        if (!txtZipCode_Validate() && !txtZipCode->isReadOnly())
            txtZipCode->setFocus();
    });
}

QGridLayout* ResultForm::page(const QString& caption, const QString& frame)
{
    return frameGrid(tabResult, caption, frame);
}

void ResultForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        bindControls(m_profile.bindings, this, [this](const QString& column) { return columnLength(column); });
        // A failing read shows its text; the form opens all the same.
        ui::guardedCommand([this] { Form_Load(); });
    }
}

bool ResultForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == txtDoctorId)
                enterCode(txtDoctorId, txtDoctor, m_profile.doctorCodeEntered, m_profile.doctorPicked);
            else if (watched == txtReaderId)
                enterCode(txtReaderId, txtReader, m_profile.readerCodeEntered, m_profile.readerPicked);
            else if (watched == txtCardioFellowID)
                pickDoctor(txtCardioFellowID, txtCardioFellow, m_profile.fellowPicked, txtCardioFellowID->text());
            else
                return QDialog::eventFilter(watched, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace cardio::results
