#pragma once
#include "platform/database/RecordSet.h"

#include <QString>
#include <optional>

// The one reader of a request for every result form: fills its text properties from the
// request row (a result entered for the first time) or from the result log (a saved
// result). Each search starts from an empty record, so nothing of an earlier request (its
// reader, fellow, technician, technologist) is ever read as this request's. Also the small
// services around a request: package test and exams, receipt date, the already-charged
// warning and the trail of user actions.
class clsLogBook {
public:
    static clsLogBook& instance();

    QString RequestNum() const { return m_record.RequestNum; }
    void setRequestNum(const QString& value) { m_record.RequestNum = value; }
    QString TransDate() const { return m_record.TransDate; }
    void setTransDate(const QString& value) { m_record.TransDate = value; }
    QString ResultDate() const { return m_record.ResultDate; }
    void setResultDate(const QString& value) { m_record.ResultDate = value; }
    QString ExamCode() const { return m_record.ExamCode; }
    void setExamCode(const QString& value) { m_record.ExamCode = value; }
    QString ExamName() const { return m_record.ExamName; }
    void setExamName(const QString& value) { m_record.ExamName = value; }
    QString DoctorID() const { return m_record.DoctorID; }
    void setDoctorID(const QString& value) { m_record.DoctorID = value; }
    QString Doctor() const { return m_record.Doctor; }
    void setDoctor(const QString& value) { m_record.Doctor = value; }
    QString ReaderID() const { return m_record.ReaderID; }
    void setReaderID(const QString& value) { m_record.ReaderID = value; }
    QString Reader() const { return m_record.Reader; }
    void setReader(const QString& value) { m_record.Reader = value; }
    QString CardioFellowID() const { return m_record.CardioFellowID; }
    void setCardioFellowID(const QString& value) { m_record.CardioFellowID = value; }
    QString CardioFellow() const { return m_record.CardioFellow; }
    void setCardioFellow(const QString& value) { m_record.CardioFellow = value; }
    QString Technician() const { return m_record.Technician; }
    void setTechnician(const QString& value) { m_record.Technician = value; }
    QString FormType() const { return m_record.FormType; }
    void setFormType(const QString& value) { m_record.FormType = value; }
    QString UserID() const { return m_record.UserID; }
    void setUserID(const QString& value) { m_record.UserID = value; }
    QString PatientType() const { return m_record.PatientType; }
    void setPatientType(const QString& value) { m_record.PatientType = value; }
    QString NurseRequestNum() const { return m_record.NurseRequestNum; }
    void setNurseRequestNum(const QString& value) { m_record.NurseRequestNum = value; }
    QString DoctorTitle() const { return m_record.DoctorTitle; }
    void setDoctorTitle(const QString& value) { m_record.DoctorTitle = value; }
    QString Technologist() const { return m_record.Technologist; }
    void setTechnologist(const QString& value) { m_record.Technologist = value; }

    // Reads the result log of the request (number trimmed); false when it has none.
    bool SearchHeartLogBook(const QString& strRequestNumber);
    // Reads the request row (number as passed) with the server's date as the result date;
    // false when there is none.
    bool SearchHeartMaster(const QString& strRequestNumber);
    // True when the request's exam is an exam package; blnMaster reads the request row,
    // otherwise the result log.
    bool isExamPackage(const QString& strRequestNumber, bool blnMaster);
    // The exams of a package exam; no record set when it has none.
    std::optional<cardio::db::RecordSet> ShowExamPackage(const QString& strHSExamID);
    // The date of a cash receipt as "MM/dd/yyyy"; empty text when there is no such receipt.
    QString GetTransDate(const QString& strRefNum1);
    // Warns when the item is still charged on the patient's account; never blocks.
    void WarningAlreadyCharge(const QString& strIDNumber, const QString& strRevenueID, const QString& strExamID,
                              const QString& strExam);
    // Appends a remark to the employee's trail of the current log-in.
    void Update_LogFile(const QString& strEmployeeCode, const QString& strRemarks);

private:
    struct Record {
        QString RequestNum;
        QString TransDate;
        QString ResultDate;
        QString ExamCode;
        QString ExamName;
        QString DoctorID;
        QString Doctor;
        QString ReaderID;
        QString Reader;
        QString CardioFellowID;
        QString CardioFellow;
        QString Technician;
        QString FormType;
        QString UserID;
        QString PatientType;
        QString NurseRequestNum;
        QString DoctorTitle;
        QString Technologist;
    };
    void lookUpExam(const QString& code);
    void lookUpDoctor(const QString& code, QString& id, QString& name, const QString& prefix, bool middleInitial);

    Record m_record;
};
