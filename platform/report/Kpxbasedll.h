#pragma once

// Base of every report class, and the class reference through which a plug-in hands its
// report class to the host and the frame builds report objects ("virtual constructor").

#include <memory>
#include <string>
#include <vector>

#include "platform/report/Kpxclass.h"
#include "platform/util/Api.h"

class VLUM_API TkpxBaseDll : public TObject {
public:
    explicit TkpxBaseDll(TkpxReport* report);
    ~TkpxBaseDll() override;

    virtual std::string Versao();
    // The sections printed in alternating stripes; none unless a report says.
    virtual std::vector<int> CriarListaSectionsParaZebrar();
    virtual void CriarListaSectionsTrocaCor();
    virtual void RepInterno();
    virtual void ImprimirInterno();
    virtual void DoParamChange(TObject* sender, TkqdParamItem* item);
    virtual void DoParamEnter(TObject* sender, TkqdParamItem* item);
    virtual void DoParamExit(TObject* sender, TkqdParamItem* item);
    virtual void DoZebradoBeforeSection(TObject* sender, int section);
    virtual void DepoisConfigurar(TObject* control);
    virtual void AntesConfigurar();

    // The host's objects, borrowed for the run: never freed here. DataSet raises an Exception
    // naming the report class and the definition when the definition gives no main data set.
    TnClientDataSet* DataSet() const;
    TkpxReport* Report() const { return report_; }
    // The report's parameter data module (borrowed from the report): the name of the
    // definition being run, among others.
    TkpxDMPower& GetDMPower() const { return report_->DMPower(); }

    void RepObjCaption(const std::string& objectName, const std::string& text);
    // The caption shows the text as it stands, never as a field reference: for text read from
    // the database.
    void RepObjCaptionLiteral(const std::string& objectName, const std::string& text);
    std::string RepParam(const std::string& name) const;
    void RepParam(const std::string& name, const std::string& text);
    void RepPrintSection(int section);
    void RepEndOfPage(bool value);
    void RepShowProgress(int done, int total);

private:
    TkpxReport* report_;
};

// A report class as a value: its name, and construction of an object of it.
class VLUM_API TkpxBaseDllClass {
public:
    constexpr explicit TkpxBaseDllClass(const char* name) : name_(name) {}
    virtual ~TkpxBaseDllClass();
    TkpxBaseDllClass(const TkpxBaseDllClass&) = delete;
    TkpxBaseDllClass& operator=(const TkpxBaseDllClass&) = delete;

    const char* ClassName() const { return name_; }
    virtual std::unique_ptr<TkpxBaseDll> Create(TkpxReport* report) const = 0;

private:
    const char* name_;
};

template <class T>
class TkpxClassRef final : public TkpxBaseDllClass {
public:
    using TkpxBaseDllClass::TkpxBaseDllClass;
    std::unique_ptr<TkpxBaseDll> Create(TkpxReport* report) const override { return std::make_unique<T>(report); }
};
