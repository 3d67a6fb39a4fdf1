// The web-API client against the sandbox's web API over the loopback, and its signature and form encoding against
// answers worked out by hand.
#include <gtest/gtest.h>

#include "account/web/default_gv_client.h"
#include "account/web/gv_reader.h"
#include "account/web/gv_request_validator.h"
#include "account/web/gv_util.h"
#include "account/web/web_methods.h"
#include "platform/files.h"
#include "platform/scrambler.h"
#include "sandbox/sandbox.h"
#include "tests/support/folders.h"

namespace coral {
namespace {

// The digest below was worked out with this zone as "14", and the sandbox test compares the
// received zone_id with the same text, so a new value needs both changed.
constexpr int64_t kZone = 14;

TEST(WebSignature, MatchesDigestsComputedApart) {
  GVDictionary gate;
  gate.Add("zone_id", Value(kZone));
  gate.Add("method", "client.get.gate.connection");
  gate.Add("sign_method", "md5");
  gate.Add("app_key", "client");
  gate.Add("format", "Json");
  gate.Add("sdk_version", "gv-sdk-20160128");
  gate.Add("timestamp", DateTime(2025, 1, 2, 3, 4, 5));
  // The parameters were added out of order, so signing has to sort them itself. The DateTime's
  // text form goes into the digest too, so a change in how dates are written changes the
  // signature.
  EXPECT_EQ(gv_util::SignRequestByMd5Method(gate, "Cora1Gunn3rL0cal"), "826651303F14C6B08AB7DA37B90B72E6");

  // Upper case sorts before "_", "_" before lower case; an empty value is neither sent nor signed.
  GVDictionary mixed;
  mixed.Add("b", "2");
  mixed.Add("_x", "3");
  mixed.Add("B", "1");
  mixed.Add("empty", "");
  mixed.Add("名", "值");
  EXPECT_EQ(gv_util::SignRequestByMd5Method(mixed, "s"), "A8B60546454CFA5C9BD6C2C8FAA480E0");
  // Only signing sorts. The query keeps the order of adding, b then _x then B, where the signature
  // takes B, _x, b. The parameter "empty" is dropped from both, and 名 goes out raw as a name while
  // a value is encoded.
  EXPECT_EQ(gv_util::BuildQuery(mixed), "b=2&_x=3&B=1&名=%e5%80%bc");
}

TEST(WebSignature, FormValuesAreEncodedByteForByte) {
  GVDictionary form;
  form.Add("q", "a b&c=d/~()*-._!é");
  form.Add("n", Value(true));
  // A space becomes "+", the marks ~()*-._ stay as they are, and other bytes become lower-case
  // hex, so é gives its two UTF-8 bytes %c3%a9. A bool is written as "true".
  EXPECT_EQ(gv_util::BuildQuery(form), "q=a+b%26c%3dd%2f~()*-._%21%c3%a9&n=true");
}

TEST(Scrambler, MatchesTextsComputedApart) {
  struct Case {
    std::string_view text;
    int32_t key;
    std::string_view scrambled;
  };
  for (const Case& c : {Case{"secret1", 0x5EEDC0DE, "GyhaPKqpyNTIBG4="},
                        Case{"device-1,", 12345, "lTuGDTTa/MjXVmPE9A=="}, Case{"", -2, "m/eofQ=="}}) {
    EXPECT_EQ(CA3Encode(c.text, c.key, 101, 47), c.scrambled) << c.text;
    // An empty text survives the round trip like the others, so an empty result from decoding may
    // be a real text as well as a failure.
    EXPECT_EQ(CA3Decode(c.scrambled, c.key, 101, 47), c.text) << c.text;
  }
  // The key is one higher than in the first case. A wrong key gives an empty text, not garbage and
  // not an exception.
  EXPECT_EQ(CA3Decode("GyhaPKqpyNTIBG4=", 0x5EEDC0DF, 101, 47), "") << "another key";
}

// Every check passes at its limit and refuses one past it, naming the parameter; an empty text is left to the
// required check, and a number that is not given to the others.
TEST(WebChecks, EachPassesAtItsLimitAndRefusesOnePast) {
  using namespace gv_request_validator;
  struct Case {
    // More than a label: a name that starts with "required" makes the loop below expect error code
    // 8 instead of 9, so a new case must be named accordingly.
    const char* what;
    // Held as a function so that the check throws inside the loop's try, not while the table is
    // being built.
    std::function<void()> check;
    bool valid;
  };
  // The two file cases capture this by reference, so it has to be declared before the table and
  // outlive the loop.
  const std::string seven(7, 'x');
  // Plain lists are counted by their commas, "1,2,3" being three, and object lists by the elements
  // of a JSON array. Text that is not such an array is refused, not counted as zero.
  const Case cases[] = {
      {"required text", [] { ValidateRequired("p", Value("a")); }, true},
      {"required 0", [] { ValidateRequired("p", Value(int64_t{0})); }, true},
      {"required empty", [] { ValidateRequired("p", Value("")); }, false},
      {"required null", [] { ValidateRequired("p", Value()); }, false},
      // Lengths count UTF-16 units: a Chinese character is one, a character beyond the plane two.
      {"max length at", [] { ValidateMaxLength("p", "名名名", 3); }, true},
      {"max length over", [] { ValidateMaxLength("p", "名名名名", 3); }, false},
      {"max length pair", [] { ValidateMaxLength("p", "\xf0\x9f\x90\x9f", 1); }, false},
      {"min length at", [] { ValidateMinLength("p", "名名名", 3); }, true},
      {"min length short", [] { ValidateMinLength("p", "名名", 3); }, false},
      {"min length empty", [] { ValidateMinLength("p", "", 3); }, true},
      {"list at", [] { ValidateMaxListSize("p", "1,2,3", 3); }, true},
      {"list over", [] { ValidateMaxListSize("p", "1,2,3,4", 3); }, false},
      {"list empty", [] { ValidateMaxListSize("p", "", 0); }, true},
      {"objects at", [] { ValidateObjectMaxListSize("p", R"([{"a":1},{"a":2}])", 2); }, true},
      {"objects over", [] { ValidateObjectMaxListSize("p", R"([{},{},{}])", 2); }, false},
      {"objects not a list", [] { ValidateObjectMaxListSize("p", R"({"a":1})", 2); }, false},
      {"objects not JSON", [] { ValidateObjectMaxListSize("p", "[", 2); }, false},
      {"objects empty", [] { ValidateObjectMaxListSize("p", "", 0); }, true},
      {"max value at", [] { ValidateMaxValue("p", 10, 10); }, true},
      {"max value over", [] { ValidateMaxValue("p", 11, 10); }, false},
      {"max value none", [] { ValidateMaxValue("p", std::nullopt, -1); }, true},
      {"min value at", [] { ValidateMinValue("p", -3, -3); }, true},
      {"min value under", [] { ValidateMinValue("p", -4, -3); }, false},
      {"min value none", [] { ValidateMinValue("p", std::nullopt, 1); }, true},
      {"file at", [&] { ValidateMaxLength("p", GVFileItem("a.bin", seven), 7); }, true},
      {"file over", [&] { ValidateMaxLength("p", GVFileItem("a.bin", seven), 6); }, false},
  };
  for (const Case& c : cases) {
    try {
      c.check();
      // Reached only when the check did not throw, so a check that wrongly passes is reported here
      // and one that wrongly refuses in the handler.
      EXPECT_TRUE(c.valid) << c.what << " passed";
    } catch (const GVException& error) {
      EXPECT_FALSE(c.valid) << c.what << " refused: " << error.what();
      // Code 8 stands for a missing parameter and 9 for one whose value is not allowed.
      EXPECT_EQ(error.ErrorCode(), std::string_view(c.what).starts_with("required") ? "8" : "9") << c.what;
      EXPECT_TRUE(error.ErrorMsg().ends_with(":p")) << c.what << ": " << error.ErrorMsg();
    }
  }
}

// An answer's members as the responses read them: numbers may come as texts, a missing or null member leaves its
// field, an error's code and text come from the first member whatever its name, and what cannot be read throws.
TEST(WebAnswers, AreReadMemberByMemberAndWhatCannotBeReadThrows) {
  using Gate = ClientGetGateConnectionResponse;
  const auto parse = [](std::string body) { return GVReader::Parse<Gate>(std::move(body), GVResponseFormat::Json); };
  const Gate read = parse(R"({"client_get_gate_connection_response":{"ip":"10.0.0.1","port":"8000"}})");
  EXPECT_FALSE(read.IsError());
  EXPECT_EQ(read.Ip, "10.0.0.1");
  EXPECT_EQ(read.Port, 8000);
  // The reader converts without judging: a negative port comes through as it is, so whoever uses
  // the port must check its range.
  EXPECT_EQ(parse(R"({"any":{"ip":"10.0.0.1","port":-7}})").Port, -7);
  const Gate missing = parse(R"({"any":{"ip":null}})");
  EXPECT_EQ(missing.Ip, "");
  EXPECT_EQ(missing.Port, 0);
  EXPECT_FALSE(parse("{}").IsError()) << "an empty answer has no members";

  const Gate refused = parse(R"({"error_response":{"code":"12","msg":"维护中"}})");
  EXPECT_TRUE(refused.IsError());
  EXPECT_EQ(refused.err_code, "12");
  EXPECT_EQ(refused.err_msg, "维护中");
  // The raw answer is kept beside the parsed fields, for a refusal too.
  EXPECT_NE(refused.body.find("维护中"), std::string::npos);

  // An empty text for a number throws, whereas a null leaves the field at its default. The last
  // three bodies fail as a whole, since an answer must be an object.
  for (const char* body : {R"({"any":{"port":"80.5"}})", R"({"any":{"port":"port"}})", R"({"any":{"port":""}})", "[1]",
                           "\"text\"", "not json"}) {
    EXPECT_THROW(parse(body), GVException) << body;
  }
}

// A list of records and a yes or no, as both formats carry them: in XML a list of one is its element alone, a member
// of neither kind is skipped, a record without members makes no element, and the yes or no is read whatever its case.
struct Prize {
  // Each entry gives the type, the member's name in C++ and its name in the answer.
  CORAL_FIELDS((std::string, Name, "name")(int64_t, Count, "count"))
};
struct Prizes : GVResponse {
  // A list takes two names, the member that holds it and the element repeated inside it, so prizes
  // are read from "prizes" and then "prize" in both formats.
  CORAL_FIELDS((std::vector<Prize>, List, "prizes", "prize")(std::vector<std::string>, Tags, "tags", "tag")(bool, Open,
                                                                                                            "open"))
};

TEST(WebAnswers, ListsAndYesOrNoAreReadInBothFormats) {
  const auto json = [](std::string body) { return GVReader::Parse<Prizes>(std::move(body), GVResponseFormat::Json); };
  const auto xml = [](std::string body) { return GVReader::Parse<Prizes>(std::move(body), GVResponseFormat::Xml); };
  // Flattens each record to name*count, so that one comparison covers the order, the number and
  // the values of the records.
  const auto names = [](const Prizes& read) {
    std::vector<std::string> found;
    for (const Prize& prize : read.List) found.push_back(prize.Name + "*" + std::to_string(prize.Count));
    return found;
  };
  // Of the five entries two remain: null and [] are of neither kind, and {} has no members. The
  // blanks around TRUE are ignored, and the count "2" is read from text.
  const Prizes two = json(
      R"({"r":{"open":" TRUE ","prizes":{"prize":[{"name":"a","count":1},null,[],{},{"name":"b","count":"2"}]}}})");
  EXPECT_EQ(names(two), (std::vector<std::string>{"a*1", "b*2"}));
  EXPECT_TRUE(two.Open);
  EXPECT_EQ(json(R"({"r":{"tags":{"tag":["x",null,["y"],"z"]}}})").Tags, (std::vector<std::string>{"x", "z"}));
  EXPECT_FALSE(json(R"({"r":{"open":"False"}})").Open);
  // Just the words true and false are understood. Another word, or the number 1, throws instead of
  // counting as false.
  EXPECT_THROW(json(R"({"r":{"open":"yes"}})"), GVException);
  EXPECT_THROW(json(R"({"r":{"open":1}})"), GVException);

  // The root element plays the part of the outer member in JSON, and its name is likewise free.
  const Prizes lone = xml("<r><open>true</open><prizes><prize><name>a</name><count>3</count></prize></prizes></r>");
  EXPECT_EQ(names(lone), (std::vector<std::string>{"a*3"}));
  EXPECT_TRUE(lone.Open);
  EXPECT_EQ(names(xml("<r><prizes><prize><name>a</name><count>1</count></prize>"
                      "<prize><name>b</name><count>2</count></prize></prizes></r>")),
            (std::vector<std::string>{"a*1", "b*2"}));
  EXPECT_THROW(xml("<r><open>maybe</open></r>"), GVException);
  EXPECT_THROW(xml("<r>"), GVException);

  // An error of the client's own is written in the client's format.
  DefaultGVClient client("key", "secret", "http://127.0.0.1:1/");
  // Must be set before the error is built, as it decides how the body is written.
  client.format = GVResponseFormat::Xml;
  const auto refused = client.CreateErrorResponse<Prizes>("8", "缺少参数:a<b");
  // The "<" is escaped in the body, and reading that body back below restores it, so a message
  // with markup characters survives the round trip.
  EXPECT_EQ(refused.body, "<error_response><code>8</code><msg>缺少参数:a&lt;b</msg></error_response>");
  EXPECT_EQ(xml(refused.body).err_msg, "缺少参数:a<b");
}

// A picture's type is told by its mark, at the offset where its format keeps it; anything else, and a text too short
// to be a picture, is plain bytes.
TEST(WebUploads, APicturesTypeIsToldByItsMark) {
  const std::string padding(10, '.');
  struct Case {
    std::string content;
    std::string_view type;
  };
  // The mark must sit at its exact place: GIF and BM at 0, PNG at 1, JFIF at 6. The shortest
  // picture is ten bytes, so "GIF89a..." with nine is plain bytes while "BM" and eight dots is a
  // bitmap. The JPEG text is given its length because it holds a zero byte that would otherwise
  // end it.
  const Case cases[] = {
      {"GIF89a" + padding, "image/gif"},
      {"\x89PNG\r\n" + padding, "image/png"},
      {std::string("\xff\xd8\xff\xe0\0\x10JFIF", 10) + padding, "image/jpeg"},
      {"BM" + padding, "image/bmp"},
      {"xGIF" + padding, "application/octet-stream"},
      {"PNG" + padding, "application/octet-stream"},
      {"JFIF" + padding, "application/octet-stream"},
      {"GIF89a...", "application/octet-stream"},
      {"BM........", "image/bmp"},
  };
  for (const Case& c : cases) EXPECT_EQ(gv_util::GetMimeType(c.content), c.type) << c.content;
  EXPECT_EQ(GVFileItem("a.bin", "GIF89a" + padding).GetMimeType(), "image/gif");
  // A type given by the caller wins over the one the mark tells.
  EXPECT_EQ(GVFileItem("a.bin", "GIF89a" + padding, "text/plain").GetMimeType(), "text/plain");
  EXPECT_THROW(GVFileItem("", "x"), std::invalid_argument);
  // A file is read when its content is first wanted, and once; one that has gone by then cannot be sent.
  const test::TempFolder folder;
  const auto picture = folder.Path() / "p.gif";
  WriteFileAtomically(picture, "GIF89a" + padding);
  const GVFileItem item(picture);
  EXPECT_EQ(item.GetFileName(), std::filesystem::absolute(picture).string());
  // Asking for the type is what first reads the file here, so the rewrite that follows must not
  // show in the content.
  EXPECT_EQ(item.GetMimeType(), "image/gif");
  WriteFileAtomically(picture, "BM" + padding);
  EXPECT_EQ(item.GetContent(), "GIF89a" + padding);
  WriteFileAtomically(folder.Path() / "q.bin", "x");
  // The file has to exist at this point, since the constructor refuses a missing one. Removing it
  // afterwards moves the failure to the first read, where it is a GVException and not an
  // invalid_argument.
  const GVFileItem gone(folder.Path() / "q.bin");
  std::filesystem::remove(folder.Path() / "q.bin");
  EXPECT_THROW(gone.GetContent(), GVException);
  EXPECT_THROW(GVFileItem(folder.Path() / "none.bin"), std::invalid_argument);
  EXPECT_THROW(GVFileItem(folder.Path()), std::invalid_argument);
  EXPECT_THROW(GVFileItem("a.bin", ""), std::invalid_argument);
}

class WebClient : public testing::Test {
 protected:
  // An empty secret means the sandbox's own. A test passes another one to have its signature
  // refused.
  DefaultGVClient Client(const std::string& secret = {}) const {
    const Settings& settings = sandbox_.ClientSettings();
    return DefaultGVClient(settings.web_app_key, secret.empty() ? settings.web_app_secret : secret,
                           settings.web_api_url);
  }

  static ClientGetGateConnectionRequest GateRequest() {
    ClientGetGateConnectionRequest request;
    request.ZoneId = kZone;
    return request;
  }

  // Declared before the sandbox, which is built from its path, and therefore removed only after
  // the sandbox is gone.
  test::TempFolder content_;
  sandbox::Sandbox sandbox_{
      {.content_folder = content_.Path(), .tables_folder = test::SourceFolder() / "assets/tables"}};
};

TEST_F(WebClient, MapsASuccessAndSendsTheCommonParameters) {
  const auto answer = Client().Execute(GateRequest());
  EXPECT_FALSE(answer.IsError()) << answer.err_msg;
  EXPECT_EQ(answer.Ip, "127.0.0.1");
  EXPECT_GT(answer.Port, 0);

  const auto received = sandbox_.Web().Received("client.get.gate.connection");
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].at("zone_id"), "14");
  EXPECT_EQ(received[0].at("app_key"), "client");
  EXPECT_EQ(received[0].at("sign_method"), "md5");
  EXPECT_EQ(received[0].at("format"), "Json");
  EXPECT_EQ(received[0].at("sdk_version"), "gv-sdk-20160128");
  // A parameter without a value is left out entirely, not sent empty.
  EXPECT_FALSE(received[0].contains("session"));
}

TEST_F(WebClient, ErrorsArriveAsErrorResponses) {
  // The server computes a different digest from its own secret and refuses. That is still an
  // answer, so it comes back as an error response with default fields and is not thrown.
  const auto unsigned_answer = Client("WrongSecret00000").Execute(GateRequest());
  EXPECT_TRUE(unsigned_answer.IsError());
  EXPECT_EQ(unsigned_answer.err_msg, "签名错误");
  EXPECT_EQ(unsigned_answer.Port, 0);

  sandbox_.Web().Refuse("client.get.gate.connection", "维护中");
  const auto refused = Client().Execute(GateRequest());
  EXPECT_TRUE(refused.IsError());
  EXPECT_EQ(refused.err_msg, "维护中");
  EXPECT_FALSE(Client().Execute(GateRequest()).IsError()) << "a refusal is for one call";
}

TEST_F(WebClient, ARequestThatFailsItsChecksIsNotSent) {
  struct Case {
    std::string phone;
    std::string code;
    std::string msg;
  };
  // A number of twelve digits fails as a bad value, and an empty one is reported as missing. Both
  // come from the client's own checks, which Execute turns into an error response instead of
  // letting the exception out.
  for (const Case& c : {Case{"138001380001", "9", "参数不合法:phone"}, Case{"", "8", "缺少参数:phone"}}) {
    ClientSmsSendPhoneCodeRequest request;
    request.Phone = c.phone;
    const auto answer = Client().Execute(request);
    EXPECT_EQ(answer.err_code, c.code);
    EXPECT_EQ(answer.err_msg, c.msg);
    EXPECT_NE(answer.body.find("error_response"), std::string::npos);
  }
  // The text message's code is left unset, and the complaint names it as the server would know it,
  // sms_code.
  ClientAccountRegisterRequest no_code;
  no_code.Phone = "13800138000";
  no_code.Password = "x";
  EXPECT_EQ(Client().Execute(no_code).err_msg, "缺少参数:sms_code");
  // Asked after all the calls above, so it covers each of them: none reached the server.
  EXPECT_TRUE(sandbox_.Web().Received("client.sms.send.phone.code").empty());
  EXPECT_TRUE(sandbox_.Web().Received("client.account.register").empty());
}

TEST_F(WebClient, AFailedExchangeThrows) {
  // With no usable answer there is nothing to map to an error response, so callers must handle an
  // exception here as well as IsError.
  sandbox_.Http().SetDown(true);
  EXPECT_THROW(Client().Execute(GateRequest()), GVException);
  // Brought back up so that the next failure can come only from the other address.
  sandbox_.Http().SetDown(false);
  auto elsewhere = Client();
  elsewhere.server_url = "http://127.0.0.1:1/router/rest";
  EXPECT_THROW(elsewhere.Execute(GateRequest()), GVException);
}

// A server may not make the client hold more than 8 MiB of an answer.
TEST_F(WebClient, AnAnswerPastEightMebibytesIsRefused) {
  constexpr size_t kLimit = size_t{8} << 20;
  const auto answer_of = [&](size_t ip_bytes) {
    // Set again for every size. Each "1" takes one byte in the body, so the body grows exactly
    // with the text.
    sandbox_.Web().Answer("client.get.gate.connection", {{"ip", std::string(ip_bytes, '1')}, {"port", 1}});
    return Client().Execute(GateRequest());
  };
  // Measures what surrounds the ip in the body, so the sizes below hold however the sandbox lays
  // out its JSON. The 1000 is only a probe and cancels out.
  const size_t wrapping = answer_of(1000).body.size() - 1000;
  // A body of exactly 8388608 bytes is still accepted, and the single byte more in the next call
  // makes Execute throw.
  EXPECT_EQ(answer_of(kLimit - wrapping).body.size(), kLimit);
  EXPECT_THROW(answer_of(kLimit - wrapping + 1), GVException);
}

}  // namespace
}  // namespace coral
