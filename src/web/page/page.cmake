# The browser page's files, relative to this folder; the server builds them in as
# resources and serves each at /<path> (/ is index.html).
set(TARNBY_WEB_PAGE_FILES
    index.html
    style.css
    icon.svg
    icon-192.png
    icon-512.png
    icon-maskable-512.png
    manifest.webmanifest
    sw.js
    js/api.js
    js/app.js
    js/attention.js
    js/bulletins.js
    js/compose_box.js
    js/compose_count.js
    js/conversation_list.js
    js/dom.js
    js/events.js
    js/link_status.js
    js/logon.js
    js/message_view.js
    js/nets.js
    js/panels.js
    js/path_choice.js
    js/setup.js
)
