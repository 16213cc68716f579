#include "host/comm/TQXCom.h"

#include "common/TDLLWrapper.h"
#include "host/HostServices.h"
#include "host/LibraryBuffers.h"
#include "host/abi/CommLibrary.h"
#include "platform/system/Ascii.h"
#include "platform/system/CodePage.h"
#include "types/MessageParameters.h"
#include "types/TException.h"
#include "types/xml/RecordSetReader.h"
#include "types/xml/RecordSetXml.h"

#include <algorithm>
#include <vector>

namespace qx {
namespace {

namespace comm = abi::comm;

// Calls a function whose last argument is the error buffer, and throws that buffer's text when it fails.
template <typename Function, typename... Arguments>
bool Call(ModuleHandle library, int ordinal, Arguments... arguments)
{
    TextBuffer<comm::ERROR_SIZE> error;
    if (!abi::IsTrue(FindFunction<Function>(library, ordinal)(arguments..., error.Data()))) {
        throw TException(error.Text());
    }
    return true;
}

ReturnedBuffer<comm::ReleaseBuffer> NewBuffer(ModuleHandle library)
{
    return ReturnedBuffer(FindFunction<comm::ReleaseBuffer>(library, comm::RELEASE_BUFFER));
}

// The language library changes a text's script and code page with the words in view, but gives back as many bytes as it
// was given. So a character that takes one byte in one of the two code pages and two in the other (the euro sign,
// 0x80 in GBK) is converted here through Unicode, as is a byte that is no character at all, which becomes "？"; the
// runs between them go to the library.
QXString ConvertScript(std::string_view text, int from, int to, QXString (*library)(std::string_view))
{
    constexpr unsigned char FIRST_TRAIL_BYTE = 0x40;
    constexpr char16_t WIDE_QUESTION_MARK = u'？';
    const bool hasWideSingles = to == CODE_PAGE_GBK; // one-byte characters beyond ASCII, in the target page
    QXString converted;
    std::size_t run = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (IsAscii(text[at])) {
            ++at;
            continue;
        }
        const bool isPair = at + 1 < text.size() && IsLeadByte(text[at], from) &&
                            static_cast<unsigned char>(text[at + 1]) >= FIRST_TRAIL_BYTE;
        const std::string_view character = text.substr(at, isPair ? 2 : 1);
        std::optional<std::string> own;
        if (!isPair || hasWideSingles) {
            const std::optional<std::u16string> unit = TryAnsiToUtf16(character, from);
            own = unit ? TryUtf16ToAnsi(*unit, to) : std::nullopt;
            if (isPair && own && own->size() == character.size()) {
                own.reset(); // a character like any other, for the library
            } else if (!own && !isPair) {
                own = Utf16ToAnsi({&WIDE_QUESTION_MARK, 1}, to);
            }
        }
        if (own) {
            if (at > run) {
                converted += library(text.substr(run, at - run));
            }
            converted += *own;
            run = at + character.size();
        }
        at += character.size();
    }
    if (run == 0) {
        return library(text);
    }
    if (run < text.size()) {
        converted += library(text.substr(run));
    }
    return converted;
}

// The same for a text of any length, in its place: it goes to the library a piece at a time, each ending after a ";" or
// ">", which are never the second byte of a character and never within a word, and each piece that keeps its length
// takes its own place, so that the request that stores a busy day's packages is never held twice. After a piece that
// does not, the rest is converted whole.
void ConvertScriptInPlace(QXString& text, int from, int to, QXString (*library)(std::string_view))
{
    constexpr std::size_t PIECE_SIZE = std::size_t{1} << 20;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t cut = text.size() - at > PIECE_SIZE ? text.find_first_of(";>", at + PIECE_SIZE) : text.npos;
        const std::size_t end = cut == text.npos ? text.size() : cut + 1;
        const std::string_view piece = std::string_view(text).substr(at, end - at);
        const QXString converted = ConvertScript(piece, from, to, library);
        if (converted.size() != piece.size()) {
            text =
                text.substr(0, at) + converted + ConvertScript(std::string_view(text).substr(end), from, to, library);
            return;
        }
        std::ranges::copy(converted, text.begin() + static_cast<std::ptrdiff_t>(at));
        at = end;
    }
}

TException ServerError(const QXProperty& outcome)
{
    const QXString code = outcome.GetValue("ERRCOD");
    QXString message = outcome.GetValue("ERRMSG");
    QXString detail = outcome.GetValue("ERRDTL");
    if (TDLLWrapper::GetCurrentCharset() == CHARSET_ENGLISH) {
        const QXString parameters = outcome.GetValue("ERRPAM");
        message = TDLLWrapper::GetKind5String(parameters.empty() ? code : WithParameters(code, {parameters}), false);
        detail = message;
    }
    return TException(QXStringVector{SERVER_ERROR_MARK, code, message, detail}.Join(LINE_BREAK));
}

TException ReservedSectionError()
{
    return TException(TDLLWrapper::GetMappedString("SYCOMREQX是系统Section段，不允许业务程序使用。"_gbk));
}

} // namespace

TQXCom::TQXCom(ModuleHandle library, QXString appName) : FLibrary(library), FAppName(std::move(appName))
{
    if (!HasFunctions(library, comm::REQUIRED_ORDINALS)) {
        throw TException("BLCOM01");
    }
}

// The identity section goes into the text, not into the request, which therefore stays as the caller has it.
QXString TQXCom::RequestText(std::span<const SectionView> sections) const
{
    const auto isIdentity = [](const SectionView& section) { return section.Name == IDENTITY_SECTION; };
    if (std::any_of(sections.begin(), sections.end(), isIdentity)) {
        throw ReservedSectionError();
    }
    const QXPropertyVector identity{Identity()};
    std::vector<SectionView> withIdentity(sections.begin(), sections.end());
    const auto place = std::find_if(withIdentity.begin(), withIdentity.end(), [](const SectionView& section) {
        return section.Name > std::string_view(IDENTITY_SECTION);
    });
    withIdentity.insert(place, {IDENTITY_SECTION, &identity});
    return SectionsToXml(withIdentity);
}

// A request that is handed over goes into its text record by record: a long one is never held twice.
QXString TQXCom::RequestText(QXIniPlus&& request) const
{
    ProcessReqPkg(request);
    QXString text = IniPlusToXml(std::move(request));
    request = QXIniPlus();
    return text;
}

bool TQXCom::IsConverted(Conversion conversion)
{
    return conversion == Conversion::ForBig5 && TDLLWrapper::GetCurrentCharset() == CHARSET_BIG5;
}

template <typename Send>
QXIniPlus TQXCom::Exchange(QXString requestText, Conversion conversion, Send send) const
{
    if (IsConverted(conversion)) {
        ConvertScriptInPlace(requestText, CODE_PAGE_BIG5, CODE_PAGE_GBK, &TDLLWrapper::Big52GB);
    }
    auto reply = NewBuffer(FLibrary);
    send(requestText.c_str(), &reply.Data, &reply.Length);
    requestText = QXString(); // a long request need not wait for its reply to be read
    if (IsConverted(conversion)) {
        QXString replyText = reply.Bytes();
        ConvertScriptInPlace(replyText, CODE_PAGE_GBK, CODE_PAGE_BIG5, &TDLLWrapper::GB2Big5);
        return ReadReply(replyText);
    }
    return ReadReply(reply.Bytes());
}

QXIniPlus TQXCom::PlainExchange(int ordinal, const QXString& functionCode, QXString requestText, int number,
                                Conversion conversion) const
{
    return Exchange(std::move(requestText), conversion, [&](const char* xml, char** reply, int* length) {
        Call<comm::Request>(FLibrary, ordinal, functionCode.c_str(), xml, number, reply, length);
    });
}

QXIniPlus TQXCom::CommString(const QXString& functionCode, QXIniPlus request, int number) const
{
    return PlainExchange(comm::REQUEST, functionCode, RequestText(std::move(request)), number, Conversion::ForBig5);
}

QXIniPlus TQXCom::CommSections(const QXString& functionCode, std::span<const SectionView> sections, int number) const
{
    return PlainExchange(comm::REQUEST, functionCode, RequestText(sections), number, Conversion::ForBig5);
}

QXIniPlus TQXCom::CommLogin(const QXString& functionCode, QXIniPlus request, int number) const
{
    return PlainExchange(comm::LOGIN, functionCode, RequestText(std::move(request)), number, Conversion::ForBig5);
}

QXIniPlus TQXCom::CommCertLogin(const QXString& functionCode, QXIniPlus request, int number) const
{
    return PlainExchange(comm::CERT_LOGIN, functionCode, RequestText(std::move(request)), number, Conversion::ForBig5);
}

QXIniPlus TQXCom::CommLogoff(const QXString& functionCode, QXIniPlus request, int number) const
{
    return PlainExchange(comm::LOGOFF, functionCode, RequestText(std::move(request)), number, Conversion::None);
}

QXIniPlus TQXCom::CommCertLoginNew(const QXString& first, const QXString& second, const QXString& functionCode,
                                   QXIniPlus request, int number) const
{
    return Exchange(RequestText(std::move(request)), Conversion::ForBig5,
                    [&](const char* xml, char** reply, int* length) {
                        Call<comm::CertLoginNew>(FLibrary, comm::CERT_LOGIN_NEW, functionCode.c_str(), xml, number,
                                                 first.c_str(), second.c_str(), ByteCount(second), reply, length);
                    });
}

QXIniPlus TQXCom::CommCheckUser(const QXString& first, const QXString& second, const QXString& functionCode,
                                QXIniPlus request, int number) const
{
    return Exchange(RequestText(std::move(request)), Conversion::None, [&](const char* xml, char** reply, int* length) {
        Call<comm::CheckUser>(FLibrary, comm::CHECK_USER, first.c_str(), second.c_str(), ByteCount(second),
                              functionCode.c_str(), xml, number, reply, length);
    });
}

void TQXCom::ProcessReqPkg(QXIniPlus& request) const
{
    if (request.HasSection(IDENTITY_SECTION)) {
        throw ReservedSectionError();
    }
    request.SetProperty(IDENTITY_SECTION, Identity());
}

QXProperty TQXCom::Identity() const
{
    return {{"APPNAM", FAppName},
            {"GRPIDT", GetSysProperty(property::VERSION_ID)},
            {"CLTVER", GetSysProperty(property::VERSION)}};
}

QXIniPlus TQXCom::ProcessResult(const QXString&, const QXString&, const QXString& replyText) const
{
    return ReadReply(replyText);
}

// A reply in the form that the record-set writer makes is read straight from its bytes, each value made once at its
// size: after a busy week, a query of the stored files carries every package whole, and the XML parser would hold each
// long value a second and a third time. Any other form goes to the parser.
QXIniPlus TQXCom::ReadReply(std::string_view replyText) const
{
    std::optional<QXIniPlus> read = ReadRecordSet(replyText);
    QXIniPlus reply;
    if (read) {
        reply = std::move(*read);
    } else if (!XmlToIniPlus(replyText, reply)) {
        throw TException("Failure to parse package[xml]!");
    }
    const QXPropertyVector& outcomes = reply.Records(RETURN_SECTION);
    if (outcomes.empty()) {
        throw TException("BLCOM02");
    }
    if (outcomes.front().ValueView("ERRCOD") != SUCCESS_CODE) {
        throw ServerError(outcomes.front());
    }
    return reply;
}

bool TQXCom::InitCom(void* context, bool flag, const QXString& text) const
{
    return Call<comm::Init>(FLibrary, comm::INIT, context, flag, text.c_str());
}

int TQXCom::Release() const
{
    return FindFunction<comm::Release>(FLibrary, comm::RELEASE)();
}

bool TQXCom::InitThreadGlobalData(std::uint32_t threadId) const
{
    return Call<comm::AdoptThread>(FLibrary, comm::ADOPT_THREAD, threadId);
}

bool TQXCom::TestCom(const QXString& text) const
{
    return Call<comm::Test>(FLibrary, comm::TEST, text.c_str(), ByteCount(text));
}

bool TQXCom::DownloadProp() const
{
    return Call<comm::DownloadProperties>(FLibrary, comm::DOWNLOAD_PROPERTIES);
}

void TQXCom::GetComInfo(QXProperty& info) const
{
    TextBuffer<comm::INFO_SIZE> text;
    FindFunction<comm::GetInfo>(FLibrary, comm::GET_INFO)(text.Data());
    info.FromString(text.Text());
    info.TrimValues();
}

int TQXCom::RequestExt(bool flag, int number, const QXString& text1, const QXString& text2, const QXString& text3,
                       const QXString& text4, const QXString& text5, const QXString& text6, QXString& result) const
{
    auto buffer = NewBuffer(FLibrary);
    const int outcome = FindFunction<comm::RequestExt>(FLibrary, comm::REQUEST_EXT)(
        flag, number, text1.c_str(), text2.c_str(), text3.c_str(), text4.c_str(), text5.c_str(), text6.c_str(),
        ByteCount(text6), &buffer.Data, &buffer.Length);
    if (buffer.Data != nullptr) {
        result = buffer.Bytes();
    }
    if (outcome != 0) {
        throw TException(result);
    }
    return 0;
}

void TQXCom::GetFile(const QXString& name, QXString& content) const
{
    auto buffer = NewBuffer(FLibrary);
    Call<comm::GetFile>(FLibrary, comm::GET_FILE, name.c_str(), &buffer.Data, &buffer.Length, 0);
    content = buffer.Bytes();
}

QXString TQXCom::UploadAttachFile(const QXString& first, const QXString& second) const
{
    TextBuffer<comm::UPLOAD_RESULT_SIZE> result;
    Call<comm::UploadAttachment>(FLibrary, comm::UPLOAD_ATTACHMENT, first.c_str(), second.c_str(), ByteCount(second),
                                 result.Data());
    return result.Text();
}

void TQXCom::DownloadAttachFile(const QXString& identifier, QXString& first, QXString& second) const
{
    auto firstBuffer = NewBuffer(FLibrary);
    auto secondBuffer = NewBuffer(FLibrary);
    Call<comm::DownloadAttachment>(FLibrary, comm::DOWNLOAD_ATTACHMENT, identifier.c_str(), &firstBuffer.Data,
                                   &firstBuffer.Length, &secondBuffer.Data, &secondBuffer.Length);
    first = firstBuffer.Bytes();
    second = secondBuffer.Bytes();
}

} // namespace qx
