#pragma once
// Program-wide state: the shared objects that start-up creates and every window uses,
// the site settings read once from the department's settings row, and the run-time
// values that dialogs hand back.
#include <QDateTime>
#include <QString>
#include <memory>

namespace cardio::db { class Connection; }
class clsCurrentUser;
class clsPatient;
class clsPatientMaster;
class clsPatientSearch;
class clsAdmission;
class clscodesearch;
class clsRexolook;
class clsListDrugs;
class clsDrug;
class KeyPress;

// Shared objects (shared pointers: the owners are released in a fixed order at exit).
inline std::shared_ptr<clsCurrentUser> gblCurrentUser;
inline std::shared_ptr<cardio::db::Connection> gblConnection;   // the first user's connection; never replaced
inline std::shared_ptr<clsRexolook> gblRexolook;
inline std::shared_ptr<clsListDrugs> gblDrugList;
inline std::shared_ptr<clsDrug> gblDrug;
inline std::shared_ptr<KeyPress> gblKeyPress;
inline std::shared_ptr<clsPatient> gblPatient;
inline std::shared_ptr<clsPatientSearch> gblPatientSearch;
inline std::shared_ptr<clscodesearch> gblCodeSearch;
inline std::shared_ptr<clsAdmission> gblAdmission;
inline std::shared_ptr<clsPatientMaster> gblPatientMaster;

// Site settings.
inline QString gblCompanyName;
inline QString gblCompanyAddress;
inline QString gblCompanyTitle;
inline QString gblClientName;
inline bool gblIsHMO = false;
inline bool gblIsAllowWalkinEntry = false;
inline bool gblIsMarkup = false;
inline bool gblBuildHrtForm = false;
inline bool gblIsRavendi = false;
inline bool gblIsBuildFormType = false;
inline bool gblIsAllowValidate = false;
inline bool gblIsAllowBonzi = false;
inline bool gblIsAllowMarkup = false;
inline bool gblIsAllowCashBasis = false;
inline bool gblIsAllowValidateSenior = false;
inline bool gblIsHolidayRate = false;
inline double gblHolidayRate = 0;
inline bool gblAssessCompleteInfo = false;
inline bool gblIsInterNationalRate = false;
inline bool gblIsAllowReaderFeeEntry = false;
inline bool gblIsAllowICURate = false;
inline bool gblIsAllowERRate = false;
inline QString gblIsAllowUnrestricted;
inline bool gblIsAllowFromNursePendingRate = false;

// Fixed by start-up.
inline QString gblMTSServer;
inline QString gblRevenueID;          // "HS", the department's revenue code
inline QString gblPackageRevenueID;   // "HK", exam packages
inline QString gblResultsPath;
inline QString gblReportsPath;

// Loaded when the main window opens.
inline QString gblCSRevenueID;
inline QString gblCSLocationID;
inline QString gblPHRevenueID;
inline QString gblPHLocationID;
inline bool gblIsHolidayToday = false;
inline QString gblHolidayName;
inline QString gblHolidayGreeting;

// Markups, written by the request windows.
inline double gblStatMarkup = 0;
inline double gblHolidayMarkup = 0;
inline double gblStatHolidayMarkup = 0;

// Run-time values.
inline QString gblValidatedUser;
inline QString gblValidatedUserName;
inline QString gblVerifiedBy;
inline QString gblInquiryMode;
inline bool gblCancelMode = false;   // the pending-result list's cancel mode; only ever switched off
inline QString gblStressProtocol;
inline QString gblReportStartDate;
inline QString gblReportEndDate;
inline QString gblReportExamCode;     // the exam picked in the statistical-report dialog
inline QDateTime gblServerDate;
inline QString gblStockOnHand;
inline QString gblSelectedRefNum;     // the charge-slip number search's answer
// The assessment that the assessment list hands to the cash credit memo.
inline QString gblAssessNum;
inline QString gblAssessORNumber;
inline QString gblAssessPatientName;
inline QString gblAssessHospNum;      // the patient's hospital number and patient number, as the list read them
inline QString gblAssessPatientNum;
