/*
 * Holds the strings that both ends of the D-Bus protocol and of the clipboard must spell alike;
 * changing one cuts off programs built with the old spelling.
 */
#pragma once
// The names of the object protocol (org.compound.Embedding.xml beside this
// file describes it) and the clipboard's object types.

inline constexpr char kBusNamePrefix[] = "org.compound.Class_";
inline constexpr char kFactoryPathPrefix[] = "/org/compound/Factory/";
// An item's number is appended directly, hence the final slash: item 7 is at
// /org/compound/Object/7.
inline constexpr char kObjectPathPrefix[] = "/org/compound/Object/";
// The server registers this one path together with everything below it, so the factory and object
// prefixes must stay underneath.
inline constexpr char kRootPath[] = "/org/compound";
inline constexpr char kFactoryInterface[] = "org.compound.ClassFactory";
inline constexpr char kObjectInterface[] = "org.compound.Object";
inline constexpr char kClientSiteInterface[] = "org.compound.ClientSite";

inline constexpr char kErrorFileNotFound[] = "org.compound.Error.FileNotFound";
inline constexpr char kErrorNoSuchObject[] = "org.compound.Error.NoSuchObject";
inline constexpr char kErrorBadData[] = "org.compound.Error.BadData";
inline constexpr char kErrorFailed[] = "org.compound.Error.Failed";

inline constexpr char kMimeTextUtf8[] = "text/plain;charset=utf-8";
inline constexpr char kMimeTextAnsi[] = "text/plain;charset=windows-1252";
inline constexpr char kMimeSvg[] = "image/svg+xml";
inline constexpr char kMimePng[] = "image/png";
inline constexpr char kMimeEmbedSource[] = "application/x-compound-embed-source";
inline constexpr char kMimeLinkSource[] = "application/x-compound-link-source";
