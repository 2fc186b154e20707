#pragma once
// Makes file permissions bind a test that runs as root (as CI does). While an object
// lives, root's power to read and write past permissions (CAP_DAC_OVERRIDE and
// CAP_DAC_READ_SEARCH) is lowered from the process's effective capabilities; it stays
// permitted and is raised again when the object goes. For any other user permissions
// bind anyway. `applies()` is false when they cannot be made to bind here.
#include <initializer_list>
#include <unistd.h>

#ifdef __linux__
#include <linux/capability.h>
#include <sys/syscall.h>
#endif

class PermissionsApply {
public:
    PermissionsApply() {
        if (geteuid() != 0) {
            applies_ = true;
            return;
        }
#ifdef __linux__
        if (!exchange(true))
            return;
        applies_ = lowered_ = true;
#endif
    }
    ~PermissionsApply() {
#ifdef __linux__
        if (lowered_)
            exchange(false);
#endif
    }
    PermissionsApply(const PermissionsApply&) = delete;
    PermissionsApply& operator=(const PermissionsApply&) = delete;

    bool applies() const {
        return applies_;
    }

private:
#ifdef __linux__
    // Lowers (or raises again) the two capabilities in the effective set.
    static bool exchange(bool lower) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (syscall(SYS_capget, &header, data) != 0)
            return false;
        for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            const unsigned bit = 1u << (cap % 32);
            if (lower)
                data[cap / 32].effective &= ~bit;
            else
                data[cap / 32].effective |= data[cap / 32].permitted & bit;
        }
        return syscall(SYS_capset, &header, data) == 0;
    }
    bool lowered_ = false;
#endif
    bool applies_ = false;
};
