// The way to the back end, through the host's communication library. Every failure throws TException: the library's
// text, or a "%SERVER%" reply for a return code other than success. A worker calls InitThreadGlobalData first.
#pragma once

#include "host/comm/Protocol.h"
#include "platform/system/Library.h"
#include "types/Export.h"
#include "types/QXIniPlus.h"
#include "types/xml/RecordSetXml.h"

namespace qx {

class QX_EXPORT TQXCom {
public:
    static constexpr int DEFAULT_NUMBER = 6;

    // Throws "BLCOM01" when the library lacks a function.
    TQXCom(ModuleHandle library, QXString appName);
    virtual ~TQXCom() = default;

    // A request that is handed over is let go once its text is made, before it is sent.
    QXIniPlus CommString(const QXString& functionCode, QXIniPlus request, int number = DEFAULT_NUMBER) const;
    // The same for sections that stay where they are, as SectionsToXml takes them: no record is copied.
    QXIniPlus CommSections(const QXString& functionCode, std::span<const SectionView> sections,
                           int number = DEFAULT_NUMBER) const;
    QXIniPlus CommLogin(const QXString& functionCode, QXIniPlus request, int number = DEFAULT_NUMBER) const;
    QXIniPlus CommCertLogin(const QXString& functionCode, QXIniPlus request, int number = DEFAULT_NUMBER) const;
    QXIniPlus CommCertLoginNew(const QXString& first, const QXString& second, const QXString& functionCode,
                               QXIniPlus request, int number = DEFAULT_NUMBER) const;

    // These two are not converted between Big5 and GB2312.
    QXIniPlus CommLogoff(const QXString& functionCode, QXIniPlus request, int number = DEFAULT_NUMBER) const;
    QXIniPlus CommCheckUser(const QXString& first, const QXString& second, const QXString& functionCode,
                            QXIniPlus request, int number = DEFAULT_NUMBER) const;

    // Adds the client's identity, which a request must not have yet.
    void ProcessReqPkg(QXIniPlus& request) const;
    QXIniPlus ProcessResult(const QXString& functionCode, const QXString& requestText, const QXString& replyText) const;

    bool InitCom(void* context, bool flag, const QXString& text) const;
    int Release() const;
    bool InitThreadGlobalData(std::uint32_t threadId) const;
    bool TestCom(const QXString& text) const;
    bool DownloadProp() const;
    void GetComInfo(QXProperty& info) const;

    int RequestExt(bool flag, int number, const QXString& text1, const QXString& text2, const QXString& text3,
                   const QXString& text4, const QXString& text5, const QXString& text6, QXString& result) const;
    void GetFile(const QXString& name, QXString& content) const;
    QXString UploadAttachFile(const QXString& first, const QXString& second) const;
    void DownloadAttachFile(const QXString& identifier, QXString& first, QXString& second) const;

private:
    enum class Conversion { None, ForBig5 };

    static bool IsConverted(Conversion conversion);
    QXString RequestText(std::span<const SectionView> sections) const;
    QXString RequestText(QXIniPlus&& request) const;
    template <typename Send>
    QXIniPlus Exchange(QXString requestText, Conversion conversion, Send send) const;
    QXIniPlus PlainExchange(int ordinal, const QXString& functionCode, QXString requestText, int number,
                            Conversion conversion) const;
    QXProperty Identity() const;
    QXIniPlus ReadReply(std::string_view replyText) const;

    ModuleHandle FLibrary;
    QXString FAppName;
};

} // namespace qx
