#pragma once

// The report being printed: its layout, main data set and parameters, the message list,
// progress, pagination and the section events. Every printed section is recorded with what
// it showed; the host renders that record and the tests compare it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/memtable/TnClientDataSet.h"
#include "platform/report/KpxLayout.h"
#include "platform/report/KpxRecord.h"
#include "platform/report/Kqdclass.h"
#include "platform/util/Api.h"
#include "platform/util/Handles.h"

using TkpxSectionEvent = std::function<void(TObject* sender, int section)>;

class VLUM_API TkpxReport : public TkqdPowerQuery {
public:
    explicit TkpxReport(int pageLength = 60);
    ~TkpxReport() override;

    // The value that names this report across the plug-in boundary (see Handles).
    int32_t Handle() const { return handle_.Valor(); }

    TkpxLayout& Layout() { return layout_; }
    const TkpxLayout& Layout() const { return layout_; }
    int PageLength() const { return pageLength_; }

    // The name of the report definition the report was built from.
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }

    // The main data set, null when the definition has no main query; the report object does
    // not own it.
    TnClientDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TnClientDataSet* dataSet) { dataSet_ = dataSet; }

    // Prints section n now, starting a page first when one is due (the page header, section 1,
    // is printed then, firing the section events). Exception when the layout has no section n.
    void RepPrintSection(int section);
    // The page ends after the block just printed.
    void SetCSLIsPageEnd(bool value);
    // Break before the next output.
    void RepEndOfPage(bool value);
    void CSLShowProgress(int done, int total);

    // Layout objects; Exception naming the object when the layout lacks it.
    TkpxLabel& LabelByName(const std::string& name) const;
    TkpxChart& GraficoByName(const std::string& name) const;
    TkqdImage& ImageByName(const std::string& name) const;
    TkpxSection& GetSections(int section) const;
    void RepObjCaption(const std::string& name, const std::string& text);

    void MsgConfigurar(const std::vector<std::string>& columns);
    void MsgLimparListaMensagem();
    void MsgMensagem(int kind, const std::string& text);

    // Redraws the preview as layout objects change; a report that moves many objects at once
    // switches it off meanwhile. The text and transcript renderings lay out after the run.
    bool Redesenhar = true;

    TkpxSectionEvent OnBeforeSection;
    TkpxSectionEvent OnAfterSection;
    // Told of every progress step as it happens (the host's progress bar).
    std::function<void(int done, int total)> ProgressObserver;

    const std::vector<TkpxEvent>& Events() const { return events_; }
    const std::vector<TkpxMessage>& Messages() const { return messages_; }
    const std::vector<std::string>& MessageColumns() const { return messageColumns_; }
    int PageCount() const { return page_; }

private:
    TkpxObject& object(const std::string& name) const;
    void startPage();
    void emit(TkpxSection& section);
    TkpxSectionPrinted snapshot(const TkpxSection& section) const;
    std::string textOf(const TkpxLabel& label) const;

    TkpxLayout layout_;
    std::string name_;
    int pageLength_;
    TnClientDataSet* dataSet_ = nullptr;
    std::vector<TkpxEvent> events_;
    std::vector<TkpxMessage> messages_;
    std::vector<std::string> messageColumns_;
    int page_ = 0;
    int linesUsed_ = 0;
    bool pageDue_ = true;
    bool startingPage_ = false;
    TnHandleRegistrado handle_;
};
